/*
 * Checks the components that put localised text, fonts and skeletons on scene nodes, and the panel
 * where a player picks a language. The usual path is to make a manager, add components to nodes of
 * the fixture's scene, change the language through the manager and read the result back from the
 * nodes. Listening components react inside the setter call, so no frame runs between a change and
 * its checks. The others catch up when their node is switched off and on again.
 */
#include "LocalisationTestSupport.h"
#include "localisation/FontBinding.h"
#include "localisation/LanguageItem.h"
#include "localisation/LanguagePanel.h"
#include "localisation/LocalizeFontText.h"
#include "localisation/LocalizeKey.h"
#include "localisation/LocalizeSkeleton.h"
#include "localisation/LocalizeText.h"
#include "localisation/LocalizeTextDynamic.h"
#include "platform/engine/anim/SkeletonAnimation.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::localisation::test {
namespace {

using platform::FontFace;
using platform::Node;
using platform::Text;

class Components : public ManagerFixture {
protected:
    Text& textNode(const std::string& name, Node* parent = nullptr) {
        Node& node = scene.createNode(name, parent);
        return node.addComponent<Text>();
    }
    // TearDown() resets the manager first, so components still in this scene are destroyed after
    // the manager is gone.
    platform::Scene scene;
};

TEST_F(Components, ListeningTextsSwitchTableAndFontInTheSameCall) {
    make(Language::English);
    Text& title = textNode("Title");
    auto& localized = title.node().addComponent<LocalizeText>("settings");
    EXPECT_EQ("Settings", title.text());
    EXPECT_EQ(FontFace::Latin, title.face);
    EXPECT_EQ(Language::English, localized.systemLanguage);

    manager->setCurrentLanguge(Language::Korean);
    EXPECT_EQ("설정", title.text());
    EXPECT_EQ(FontFace::Korean, title.face);
    // The test adds no FontBinding itself, so localising the text has to create one on the node.
    EXPECT_EQ("Korean", title.node().getComponent<FontBinding>()->fontName);

    manager->setCurrentLanguge(Language::Russian);
    EXPECT_EQ("Настройки", title.text());
    EXPECT_EQ(FontFace::Latin, title.face);
    // Russian has a font group of its own but draws with the Latin face, so only the binding's
    // font name shows that the switch from Korean reached the Russian group.
    EXPECT_EQ("Russian", title.node().getComponent<FontBinding>()->fontName);
}

TEST_F(Components, ALatinFontIsLeftAloneForAnotherLatinLanguage) {
    make(Language::English);
    Text& title = textNode("Title");
    // The binding is set up before LocalizeText is added, so the component meets a text that
    // already has an outline material, and that styling must survive the change to Spanish.
    title.node().addComponent<FontBinding>("Latin", "Latin_Outline");
    title.node().addComponent<LocalizeText>("play");
    manager->setCurrentLanguge(Language::Spanish);
    EXPECT_EQ("Jugar", title.text());
    EXPECT_EQ("Latin_Outline", title.node().getComponent<FontBinding>()->materialName);
}

TEST_F(Components, MaterialsFollowTheGroupAndAMaterialWithoutUnderscoreBecomesTheGroup) {
    make(Language::English);
    Text& bold = textNode("Bold");
    // With no binding on the node, the bold flag is the only sign of the wanted material. It turns
    // into the suffix, giving "Japan" + "_Bold"; the group is named Japan although the face is
    // Japanese.
    bold.bold = true;
    manager->ChangeFont(Language::Japanese, &bold);
    EXPECT_EQ(FontFace::Japanese, bold.face);
    EXPECT_TRUE(bold.bold);
    EXPECT_EQ("Japan_Bold", bold.node().getComponent<FontBinding>()->materialName);

    Text& plain = textNode("Plain");
    // This material has no underscore and therefore no suffix to carry over, so the whole name is
    // replaced by the group's. ChangeFont also leaves the text itself alone, which the "kept"
    // check pins down.
    plain.node().addComponent<FontBinding>("Latin", "Latin");
    plain.setText("kept");
    manager->ChangeFont(Language::ChineseTraditional, &plain);
    EXPECT_EQ(FontFace::TraditionalChinese, plain.face);
    EXPECT_EQ("ChineseTraditional", plain.node().getComponent<FontBinding>()->materialName);
    EXPECT_EQ("kept", plain.text());

    // A material the group does not ship falls back to the group's own.
    Text& outlined = textNode("Outlined");
    // Swapping the group name alone would give "Korean_Outline"; the expected result is plain
    // "Korean".
    outlined.node().addComponent<FontBinding>("Latin", "Latin_Outline");
    manager->ChangeFont(Language::Korean, &outlined);
    EXPECT_EQ(FontFace::Korean, outlined.face);
    EXPECT_EQ("Korean", outlined.node().getComponent<FontBinding>()->materialName);
    // A null text must be accepted; the check is simply that the call returns.
    manager->ChangeFont(Language::English, nullptr);
}

TEST_F(Components, TextsThatDoNotListenCatchUpWhenEnabled) {
    make(Language::English);
    Text& caption = textNode("Caption");
    // The second argument turns listening off, so the caption still reads "Next" after the change
    // to German.
    caption.node().addComponent<LocalizeText>("next", false);
    manager->setCurrentLanguge(Language::German);
    EXPECT_EQ("Next", caption.text());
    // Switching the node off and on enables the component again, and that is when it fetches the
    // text for the language now in use.
    caption.node().setActive(false);
    caption.node().setActive(true);
    EXPECT_EQ("Weiter", caption.text());
}

TEST_F(Components, ListenersStopWhenDisabledAndLeaveNoSubscriptionBehind) {
    make(Language::English);
    Text& caption = textNode("Caption");
    caption.node().addComponent<LocalizeText>("ok");
    caption.node().addComponent<LocalizeFontText>();
    // LocalizeText and LocalizeFontText each hold one subscription, hence two on a single node.
    EXPECT_EQ(2u, manager->changeLanguage.listenerCount());
    caption.node().setActive(false);
    EXPECT_EQ(0u, manager->changeLanguage.listenerCount());
    manager->setCurrentLanguge(Language::ChineseSimplified);
    // With both subscriptions dropped, the change to Chinese passes the caption by, and it shows
    // the English text until the node is active again.
    EXPECT_EQ("OK", caption.text());
    caption.node().setActive(true);
    EXPECT_EQ("确定", caption.text());
    EXPECT_EQ(FontFace::SimplifiedChinese, caption.face);
    // The node is active at this point, so two live subscriptions have to go with it. The count is
    // read after the flush of destroyed nodes.
    caption.node().destroy();
    scene.flushDestroyed();
    EXPECT_EQ(0u, manager->changeLanguage.listenerCount());
}

TEST_F(Components, DynamicTextsShowTheirFunctionAndFollowTheLanguage) {
    make(Language::English);
    Text& label = textNode("Level");
    auto& dynamic = label.node().addComponent<LocalizeTextDynamic>();
    int level = 12;
    // The function captures level by reference and is kept by the component, so each rebuild reads
    // the value of that moment, and level must live as long as language changes can still call it.
    dynamic.SetLocalize([&level] { return LocalizeFormat("level_x", level); });
    EXPECT_EQ("Level 12", label.text());
    level = 13;
    // Changing the variable notifies nobody; the label stays at 12 until UpdateText() or a change
    // of font runs the function again.
    EXPECT_EQ("Level 12", label.text());
    dynamic.UpdateText();
    EXPECT_EQ("Level 13", label.text());
    manager->setCurrentLanguge(Language::Japanese);
    EXPECT_EQ("レベル 13", label.text());
    EXPECT_EQ(FontFace::Japanese, label.face);
    // The same language again changes no font, so the text is not rebuilt.
    dynamic.SetText("");
    manager->setCurrentLanguge(Language::Japanese);
    EXPECT_EQ("", label.text());

    Text& empty = textNode("Empty");
    empty.setText("untouched");
    empty.node().addComponent<LocalizeTextDynamic>();
    manager->setCurrentLanguge(Language::French);
    EXPECT_EQ("", empty.text());  // the font switch clears it; no function, nothing shown
}

TEST_F(Components, FontOnlyTextsKeepTheirText) {
    make(Language::English);
    Text& name = textNode("Name");
    // This is a literal text and not a key, so a lookup would be noticed as a change.
    name.setText("Timber Tubes");
    auto& font = name.node().addComponent<LocalizeFontText>();
    manager->setCurrentLanguge(Language::Korean);
    EXPECT_EQ("Timber Tubes", name.text());
    EXPECT_EQ(FontFace::Korean, name.face);
    EXPECT_EQ(Language::Korean, font.systemLanguage);
}

TEST_F(Components, SkeletonsLoadTheLanguagesDataEachTimeTheyAreEnabled) {
    tt::test::TempDir dir;
    // Each file holds one clip named after its language, so finding a clip by name tells which
    // file was loaded.
    auto clip = [](const std::string& name) {
        return R"({"clips":[{"name":")" + name +
               R"(","duration":1,"timelines":[{"path":"","property":"scaleX","keys":[[0,1],[1,2]]}]}]})";
    };
    writeFile(dir / "Skeleton/Title_English.json", clip("english"));
    writeFile(dir / "Skeleton/Title_Korean.json", clip("korean"));
    // The folder has English and Korean data only, which makes the later change to Italian fall
    // back to the English file.
    make(Language::Korean, dir.path());
    Node& node = scene.createNode("Title");
    // The node is inactive while its components are added, so LocalizeSkeleton is first enabled
    // when the SkeletonAnimation it fills is already there.
    node.setActive(false);
    auto& skeleton = node.addComponent<platform::SkeletonAnimation>();
    node.addComponent<LocalizeSkeleton>("Title_{0}");
    node.setActive(true);
    ASSERT_NE(nullptr, skeleton.data());
    EXPECT_NE(nullptr, skeleton.data()->find("korean"));
    // Starting a clip on track 0 leaves state behind that the reload has to clear; the last check
    // of this test depends on it.
    EXPECT_TRUE(skeleton.setAnimation(0, "korean", false));
    manager->setCurrentLanguge(Language::Italian);
    node.setActive(false);
    node.setActive(true);
    ASSERT_NE(nullptr, skeleton.data());
    EXPECT_NE(nullptr, skeleton.data()->find("english"));
    // Re-initialised: no track left from before.
    EXPECT_EQ("", skeleton.currentAnimation(0));
}

class LanguageScreen : public Components {
protected:
    LanguagePanel& build(Language device) {
        // The manager has to exist before the panel is built, because the order of the items
        // depends on the device's language.
        make(device);
        Node& canvas = scene.createNode("Canvas");
        canvas.addComponent<platform::Canvas>();
        canvas.addComponent<platform::RectTransform>();
        return LanguagePanel::build(canvas);
    }
    std::vector<Language> order(LanguagePanel& panel) {
        std::vector<Language> out;
        Node* list = panel.list.get();
        // Child 0 is the top of the list. This relies on each child of the list carrying a
        // LanguageItem.
        for (std::size_t i = 0; i < list->childCount(); ++i)
            out.push_back(list->child(i)->getComponent<LanguageItem>()->language);
        return out;
    }
};

struct TopCase {
    Language device;
    Language top;
};

class TopItem : public LanguageScreen, public ::testing::WithParamInterface<TopCase> {};

TEST_P(TopItem, TheDevicesLanguageComesFirst) {
    LanguagePanel& panel = build(GetParam().device);
    auto items = order(panel);
    // The size is asserted first, so front() is not reached with an empty list. The number matches
    // that of the supported languages, and a new language changes both.
    ASSERT_EQ(11u, items.size());
    EXPECT_EQ(GetParam().top, items.front());
}

// Thai has no item of its own, so the list starts with English, the language the manager falls
// back to. For the two Chinese cases the top item is not the language in use: a generic Chinese
// device resolves to Simplified, yet Traditional is on top.
INSTANTIATE_TEST_SUITE_P(
    Cases, TopItem,
    ::testing::Values(TopCase{Language::English, Language::English},
                      TopCase{Language::Russian, Language::Russian},
                      TopCase{Language::Thai, Language::English},
                      // Of the two Chinese items the one processed last ends on top.
                      TopCase{Language::Chinese, Language::ChineseTraditional},
                      TopCase{Language::ChineseSimplified, Language::ChineseTraditional}),
    [](const auto& info) { return std::string(languageName(info.param.device)); });

TEST_F(LanguageScreen, TappingAnItemAppliesAtOnceAndTheButtonsClose) {
    LanguagePanel& panel = build(Language::English);
    // This text is no part of the panel; it shows that a tap reaches listeners elsewhere in the
    // scene.
    Text& outside = textNode("Outside");
    outside.node().addComponent<LocalizeText>("play");
    EXPECT_FALSE(panel.isOpen());
    panel.Open();
    EXPECT_TRUE(panel.isOpen());
    Node* list = panel.list.get();
    Node* japanese = list->find("Japanese");
    Node* english = list->find("English");
    ASSERT_TRUE(japanese && english);
    EXPECT_TRUE(english->find("Select")->activeSelf());
    EXPECT_FALSE(japanese->find("Select")->activeSelf());
    // Each name is drawn in its own face.
    EXPECT_EQ(FontFace::Japanese, japanese->find("Text")->getComponent<Text>()->face);

    // One tap selects, stores and applies the language and moves the selection mark, while the
    // panel stays open. There is no separate confirming step.
    ASSERT_TRUE(japanese->getComponent<platform::Button>()->click());
    EXPECT_EQ(Language::Japanese, manager->currentLanguge());
    EXPECT_EQ("Japanese", store.getText(LocalizeManager::KEY_LANGUGE));
    EXPECT_EQ("プレイ", outside.text());
    EXPECT_EQ("言語", panel.node().find("Frame/Title")->getComponent<Text>()->text());
    EXPECT_TRUE(japanese->find("Select")->activeSelf());
    EXPECT_FALSE(english->find("Select")->activeSelf());
    EXPECT_TRUE(panel.isOpen());

    ASSERT_TRUE(panel.buttonOk->click());
    EXPECT_FALSE(panel.isOpen());
    panel.Open();
    // Both buttons only close the panel. Leaving through this one does not undo the choice, as the
    // last check shows.
    ASSERT_TRUE(panel.buttonX->click());
    EXPECT_FALSE(panel.isOpen());
    EXPECT_EQ(Language::Japanese, manager->currentLanguge());
}

}  // namespace
}  // namespace tt::localisation::test
