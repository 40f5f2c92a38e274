/*
 * Drives buttons, toggles, sliders, scroll views and input fields through touches, wheel, text and
 * keys, and checks the events and values that result. A test places widgets on the fixture's
 * canvas, adds listeners that write to locals, sends input and runs frames before it looks at the
 * outcome. Those locals are captured by reference and must stay alive while frames run. The last
 * test leaves the scene aside and checks the UTF-8 helpers, which work on byte offsets.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectClip.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"

namespace tt::platform {
namespace {

using test::UiFixture;

// Records, every frame, whether a touch ended: the game's release hit test runs in update.
struct ReleaseWatcher : Component {
    // Not owned, and used without a null check, so it must be set before a frame in which a touch
    // ends.
    std::vector<std::string>* log = nullptr;
    void update() override {
        if (input().anyTouchEnded()) log->push_back("update saw release");
    }
};

TEST(Button, PressThenClickBeforeTheUpdatesOfThatFrame) {
    UiFixture ui;
    std::vector<std::string> log;
    Node& b = ui.element("button", {0.5f, 0.5f}, {200, 100});
    auto& button = b.addComponent<Button>();
    button.onPress.addListener([&] { log.push_back("press"); });
    button.onClick.addListener([&] { log.push_back("click"); });
    // The watcher writes to the button's log, so the order of the entries shows that the click
    // handler ran before update saw the release.
    ui.scene.createNode("watcher").addComponent<ReleaseWatcher>().log = &log;
    ui.tap({360, 640});
    const std::vector<std::string> want{"press", "click", "update saw release"};
    EXPECT_EQ(log, want);
}

TEST(Button, ClickOnlyWhenReleasedOverItAndInteractable) {
    struct Case {
        const char* what;
        void (*setup)(Node& button, Node& canvas);
        Vec2 release;
        int presses;
        int clicks;
    };
    const Case cases[] = {
        {"plain tap", [](Node&, Node&) {}, {360, 640}, 1, 1},
        {"released outside", [](Node&, Node&) {}, {20, 20}, 1, 0},
        {"not interactable",
         [](Node& b, Node&) { b.getComponent<Button>()->setInteractable(false); },
         {360, 640},
         0,
         0},
        {"group not interactable",
         [](Node&, Node& c) { c.addComponent<CanvasGroup>().setInteractable(false); },
         {360, 640},
         0,
         0},
        {"covered by a blocker",
         [](Node&, Node& c) {
             // createChild puts the new node last, which is how the second half reaches it through
             // childCount() - 1. As a later sibling of the button it lies on top and takes the
             // touch.
             c.createChild("blocker")->addComponent<RectTransform>().stretchToParent(),
                 c.child(c.childCount() - 1)->addComponent<Blocker>();
         },
         {360, 640},
         0,
         0},
        {"blocker that lets hits through",
         [](Node&, Node& c) {
             Node& bl = *c.createChild("blocker");
             bl.addComponent<RectTransform>().stretchToParent();
             bl.addComponent<Blocker>();
             // The blocker still covers the button, but its group takes it out of hit testing, so
             // the press reaches what lies under it.
             bl.addComponent<CanvasGroup>().setBlocksRaycasts(false);
         },
         {360, 640},
         1,
         1},
    };
    for (const Case& c : cases) {
        UiFixture ui;
        Node& b = ui.element("button", {0.5f, 0.5f}, {200, 100});
        auto& button = b.addComponent<Button>();
        int presses = 0, clicks = 0;
        button.onPress.addListener([&] { ++presses; });
        button.onClick.addListener([&] { ++clicks; });
        c.setup(b, *ui.canvas);
        ui.scene.input().touchDown(0, {360, 640});
        ui.frame();
        ui.scene.input().touchUp(0, c.release);
        ui.frame();
        EXPECT_EQ(presses, c.presses) << c.what;
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST(Button, PressBounceShrinksWhileHeldAndReturns) {
    UiFixture ui;
    Node& b = ui.element("button", {0.5f, 0.5f}, {200, 100});
    b.addComponent<Button>();
    ui.scene.time().setTimeScale(0.0f);  // bounce runs in real time
    ui.scene.input().touchDown(0, {360, 640});
    ui.frame(20);
    EXPECT_NEAR(b.localScale().x, 0.9f, 1e-4f);
    ui.scene.input().touchUp(0, {360, 640});
    ui.frame(20);
    EXPECT_NEAR(b.localScale().x, 1.0f, 1e-4f);
}

TEST(PointerOverUi, UiFirstThenCollidersThroughTheCamera) {
    UiFixture ui;
    Node& cam = ui.scene.createNode("camera");
    cam.addComponent<Camera>().setOrthographicSize(6.4f);  // 100 px per unit
    Node& tube = ui.scene.createNode("tube");
    tube.setLocalPosition({1, 0, 0});
    int tubePresses = 0;
    // At 100 px per unit the 1 x 2 box covers x 410..510 and y 540..740 on screen, so (460, 700)
    // hits it away from its centre.
    tube.addComponent<BoxCollider2D>(Vec2{1, 2}).onPress = [&] { ++tubePresses; };
    ui.element("top bar", {0.5f, 1}, {720, 100}, {0, -50});

    struct Case {
        Vec2 screen;
        bool overUi;
        // A running total over the table, not the presses of one tap: the bar and the empty spot
        // leave it at 1.
        int presses;
    };
    // Tube at world (1, 0) = screen (460, 640); bar covers y 1180..1280.
    const Case cases[] = {{{460, 640}, false, 1},
                          {{360, 1230}, true, 1},
                          {{100, 100}, false, 1},
                          {{460, 700}, false, 2}};
    for (const Case& c : cases) {
        ui.scene.input().touchDown(0, c.screen);
        ui.frame();
        EXPECT_EQ(ui.scene.events().isPointerOverUi(), c.overUi) << c.screen.x << "," << c.screen.y;
        ui.scene.input().touchUp(0, c.screen);
        ui.frame();
        EXPECT_EQ(tubePresses, c.presses) << c.screen.x << "," << c.screen.y;
    }
    // A UI element over the tube hides it.
    ui.element("over tube", {0, 0}, {100, 100}, {410, 590});
    ui.tap({460, 640});
    EXPECT_EQ(tubePresses, 2);
}

TEST(Toggle, GroupKeepsOneOn) {
    UiFixture ui;
    Node& groupNode = *ui.canvas->createChild("group");
    groupNode.addComponent<RectTransform>().stretchToParent();
    groupNode.addComponent<ToggleGroup>();
    Node& a = ui.element("a", {0, 0}, {100, 100}, {100, 100}, &groupNode);
    Node& b = ui.element("b", {0, 0}, {100, 100}, {300, 100}, &groupNode);
    auto& ta = a.addComponent<Toggle>();
    auto& tb = b.addComponent<Toggle>();
    std::vector<bool> changes;
    // Only a's changes are recorded. Its second tap is refused and adds no entry; b's tap turns a
    // off, which adds false.
    ta.onValueChanged.addListener([&](bool on) { changes.push_back(on); });
    ui.tap({100, 100});
    EXPECT_TRUE(ta.isOn());
    ui.tap({100, 100});
    EXPECT_TRUE(ta.isOn()) << "the group does not allow switching off";
    ui.tap({300, 100});
    EXPECT_TRUE(tb.isOn());
    EXPECT_FALSE(ta.isOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST(Slider, PressAndDragSetTheValue) {
    UiFixture ui;
    Node& s = ui.element("slider", {0, 0}, {400, 40}, {100, 600}, nullptr);
    // The pivot moves to the left edge and the position is set again, so the bar spans x 100..500
    // and the value grows from its left end.
    s.getComponent<RectTransform>()->setPivot({0, 0.5f});
    s.getComponent<RectTransform>()->setAnchoredPosition({100, 600});
    auto& slider = s.addComponent<Slider>();
    slider.setRange(0, 10);
    slider.wholeNumbers = true;
    Node& fill = *s.createChild("fill");
    fill.addComponent<RectTransform>();
    slider.fill = fill.handle();
    std::vector<float> seen;
    slider.onValueChanged.addListener([&](float v) { seen.push_back(v); });
    // (200 - 100) / 400 * 10 = 2.5, which whole numbers turn into 3.
    ui.tap({200, 600});  // a quarter along
    EXPECT_FLOAT_EQ(slider.value(), 3.0f);
    ui.drag({200, 600}, {700, 600}, 5);
    EXPECT_FLOAT_EQ(slider.value(), 10.0f) << "clamped at the end";
    // The fill follows the value through its anchor: 10 out of 10 puts anchorMax.x at 1, the full
    // width of the slider.
    EXPECT_FLOAT_EQ(fill.getComponent<RectTransform>()->anchorMax().x, 1.0f);
    EXPECT_EQ(seen.front(), 3.0f);
}

// A 400 x 400 view at the screen centre, covering x 160..560 and y 440..840, with content 1600
// wide. The content can thus travel 1600 - 400 = 1200 units, from x 0 at the left end to -1200 at
// the right. The pointers refer to nodes and components in the scene of ui and are good only as
// long as it lives.
struct ScrollSetup {
    UiFixture ui;
    ScrollView* view = nullptr;
    Node* content = nullptr;
    ScrollSetup() {
        Node& v = *ui.canvas->createChild("view");
        v.addComponent<RectTransform>().place({0.5f, 0.5f}, {400, 400});
        v.addComponent<Blocker>();
        v.addComponent<RectClip>();
        view = &v.addComponent<ScrollView>();
        view->vertical = false;
        content = v.createChild("content");
        auto& rt = content->addComponent<RectTransform>();
        rt.setAnchors({0, 0}, {0, 1});
        rt.setPivot({0, 0.5f});
        rt.setSizeDelta({1600, 0});
        rt.setAnchoredPosition({0, 0});
        view->content = content->handle();
    }
};

TEST(ScrollView, DragClampAndNormalisedPosition) {
    ScrollSetup s;
    EXPECT_FLOAT_EQ(s.view->horizontalNormalizedPosition(), 0.0f);
    // Dragging right at the left edge cannot open a gap.
    s.ui.drag({300, 640}, {400, 640}, 5);
    s.ui.frame(60);
    EXPECT_NEAR(s.view->horizontalNormalizedPosition(), 0.0f, 1e-4f);
    // With inertia on, the content could glide on after the release, and the exact -300 below
    // could not be expected.
    s.view->inertia = false;
    s.ui.drag({500, 640}, {200, 640}, 6);
    // 200 - 500 = -300: no part of the drag is lost to the distance it takes to recognise it.
    EXPECT_NEAR(s.content->getComponent<RectTransform>()->anchoredPosition().x, -300.0f, 1e-3f)
        << "the content stays under the finger from the press point";
    s.view->setHorizontalNormalizedPosition(1.0f / 3.0f);
    EXPECT_NEAR(s.content->getComponent<RectTransform>()->anchoredPosition().x, -400.0f, 1e-3f);
    s.view->setHorizontalNormalizedPosition(5.0f);
    EXPECT_NEAR(s.view->horizontalNormalizedPosition(), 1.0f, 1e-5f);
}

TEST(ScrollView, InertiaKeepsGoingAfterReleaseThenStops) {
    ScrollSetup s;
    s.ui.drag({500, 640}, {300, 640}, 4);
    const float atRelease = s.content->localPosition().x;
    s.ui.frame(10);
    const float after = s.content->localPosition().x;
    EXPECT_LT(after, atRelease - 20.0f) << "glides on";
    // Ten seconds of frames, after which the speed must be exactly 0 and not merely small.
    s.ui.frame(600);
    EXPECT_EQ(s.view->velocity().x, 0.0f);
    EXPECT_GE(s.view->horizontalNormalizedPosition(), 0.0f);
    EXPECT_LE(s.view->horizontalNormalizedPosition(), 1.0f);
    // Hidden content outside the viewport cannot be tapped.
    EXPECT_EQ(s.ui.scene.events().raycastUi({100, 640}), nullptr);
}

// The wheel over the view, or over a button on its content, moves the content a step a notch
// at once (a sideways-only view takes the up-down wheel: towards the player shows what is
// right); clamped like a drag; a wheel outside the view moves nothing, and a button under it
// is not pressed.
TEST(ScrollView, TheWheelMovesTheContentAStepANotch) {
    ScrollSetup s;
    int clicks = 0;
    Node& button = s.ui.element("button", {0, 0.5f}, {100, 100}, {300, 0}, s.content);
    button.addComponent<Button>().onClick.addListener([&clicks] { ++clicks; });
    auto x = [&s] { return s.content->getComponent<RectTransform>()->anchoredPosition().x; };
    struct Step {
        Vec2 at, notches;
        float x;
    };
    // The expected x builds on the step before. A notch is worth 90 units, so two more from -90
    // give -270 and a sideways one gives -360. y 900 lies above the view's top edge at 840 and
    // changes nothing; -100 and 50 notches run into the ends at -1200 and 0.
    for (Step step : {Step{{360, 640}, {0, -1}, -90}, Step{{220, 640}, {0, -2}, -270},
                      Step{{360, 640}, {1, 0}, -360}, Step{{360, 640}, {0, 1}, -270},
                      Step{{360, 900}, {0, -1}, -270}, Step{{360, 640}, {0, -100}, -1200},
                      Step{{360, 640}, {0, 50}, 0}}) {
        s.ui.scene.input().wheel(step.at, step.notches);
        s.ui.frame();
        EXPECT_NEAR(step.x, x(), 1e-3f) << step.at.x << "," << step.at.y << " " << step.notches.y;
    }
    EXPECT_EQ(0, clicks);
    EXPECT_EQ(s.view->velocity().x, 0.0f) << "no glide after a wheel";
}

TEST(InputField, TypingEditingLimitsAndSubmit) {
    UiFixture ui;
    Node& f = ui.element("field", {0.5f, 0.5f}, {400, 80});
    auto& field = f.addComponent<InputField>();
    field.characterLimit = 5;
    std::vector<std::string> submitted, ended;
    field.onSubmit.addListener([&](const std::string& t) { submitted.push_back(t); });
    field.onEndEdit.addListener([&](const std::string& t) { ended.push_back(t); });
    ui.scene.input().text("ignored");
    ui.frame();
    EXPECT_EQ(field.text(), "") << "not focused yet";
    ui.tap({360, 640});
    ASSERT_TRUE(field.focused());
    // Three code points in 1 + 2 + 3 = 6 bytes, so counting bytes against the limit of 5 would cut
    // this text.
    ui.scene.input().text("añ€");
    ui.frame();
    EXPECT_EQ(field.text(), "añ€");
    ui.scene.input().keyDown(Key::Backspace, 0);
    ui.frame();
    EXPECT_EQ(field.text(), "añ") << "one code point, three bytes";
    // Moves the caret between a and ñ. Two of the five places are taken, so xyz fits and 123 is
    // dropped.
    ui.scene.input().keyDown(Key::Left, 0);
    ui.frame();
    ui.scene.input().text("xyz123");
    ui.frame();
    EXPECT_EQ(field.text(), "axyzñ") << "inserted at the caret, cut at 5 code points";
    ui.scene.input().keyDown(Key::Return, 0);
    ui.frame();
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(submitted, std::vector<std::string>{"axyzñ"});
    EXPECT_EQ(ended.size(), 1u);

    // Numbers only; a tap elsewhere ends the edit.
    field.setText("");
    field.contentType = InputField::ContentType::IntegerNumber;
    ui.tap({360, 640});
    // A minus counts only at the very front, so the second one is dropped along with the letter.
    ui.scene.input().text("-1a2-");
    ui.frame();
    EXPECT_EQ(field.text(), "-12");
    ui.tap({10, 10});
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(ended.size(), 2u);
}

TEST(Utf8, BoundariesAndBadBytes) {
    const std::string s = "a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80";  // a ñ € 😀
    EXPECT_EQ(utf8::codePointCount(s), 4u);
    // The characters start at bytes 0, 1, 3 and 6 and the text ends at 10; next and previous step
    // between these positions.
    EXPECT_EQ(utf8::next(s, 1), 3u);
    EXPECT_EQ(utf8::previous(s, 10), 6u);
    EXPECT_EQ(utf8::previous(s, 6), 3u);
    std::size_t len = 0;
    // 0xFF cannot begin a sequence. It decodes to the replacement character and takes one byte, so
    // a loop that advances by the length still moves on.
    EXPECT_EQ(utf8::decode("\xFF", 0, &len), U'\xFFFD');
    EXPECT_EQ(len, 1u);
    EXPECT_EQ(utf8::codePointCount("\xE2\x82"), 2u) << "a cut sequence counts per byte";
}

}  // namespace
}  // namespace tt::platform
