/*
 * Builds the tutorial as one wide strip that slides behind a clipped view, with a lit dot sliding
 * over the row of plain ones. PlaceAt is the one place that sets currentPage and moves both strip
 * and dot, at once when the panel opens and with tweens after a press. PressNext either advances
 * through it or, past the last page, closes the panel or hands over to the daily level, swapping
 * the screens only once that level has started.
 */
#include "ui/TutorialDailyChallengePanel.h"

#include "economy/DataManager.h"
#include "modes/DailyChallengeData.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/RectClip.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/DailyChallengeServices.h"
#include "ui/DailySpinArt.h"
#include "ui/PopupFrame.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

namespace {
constexpr float kTutorialDotStep = 44.0f;

// Centres the row on x = 0: pages 0, 1 and 2 of three land at -44, 0 and 44.
float tutorialDotX(int page) {
    return (static_cast<float>(page) - (TutorialDailyChallengePanel::kPages - 1) / 2.0f) * kTutorialDotStep;
}
}  // namespace

TutorialDailyChallengePanel& TutorialDailyChallengePanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<TutorialDailyChallengePanel>(ui);
    // The button callbacks hold the panel weakly, so a press that comes after it is gone does
    // nothing.
    WeakRef<TutorialDailyChallengePanel> self(&panel);
    PopupFrame frame = buildPopupFrame(kit, root, panel, {620, 760}, [self] {
        if (TutorialDailyChallengePanel* p = self.get()) p->Close();
    });
    kit.localize(*frame.title, "daily_challenge");
    // The title's shadow is a separate text, so it needs the same key or the two would show
    // different words.
    if (Node* shadow = frame.title->node().parent()->find("TextNameBoardShadow"))
        kit.localize(*shadow->getComponent<Text>(), "daily_challenge");
    Node& content = *frame.content;

    Node& view = kit.node(content, "Pages", {0.5f, 0.5f}, {kPageWidth, 520}, {0, 40});
    // The strip is 1680 wide and the view 560; without the clip the neighbouring pages would show
    // beside the current one.
    view.addComponent<RectClip>();
    Node& strip = kit.node(view, "Strip", {0.5f, 0.5f}, {kPageWidth * kPages, 520});
    panel.strip = strip.handle();
    for (int i = 0; i < kPages; ++i) {
        // Pages sit at -560, 0 and 560 from the strip's middle.
        const float x = (static_cast<float>(i) - (kPages - 1) / 2.0f) * kPageWidth;
        Node& page = kit.node(strip, "Page" + std::to_string(i), {0.5f, 0.5f}, {kPageWidth, 520}, {x, 0});
        Node& picture = kit.node(page, "Picture", {0.5f, 1.0f}, {450, 300}, {0, -160});
        kit.picture(picture, "ui-daily-tut-" + std::to_string(i), art::tutorialPage(i, 450, 300),
                    450, 300);
        Node& textNode = kit.node(page, "Text", {0.5f, 0.0f}, {520, 170}, {0, 116});
        Text& text = kit.text(textNode, 33.0f, colours::kCream, false);
        text.wrap = true;
        switch (i) {
        case 0:
            kit.localize(text, "daily_tut_1");
            break;
        case 1:
            kit.localize(text, "daily_tut_2");
            break;
        default:
            kit.localize(text, "daily_tut_3");
            break;
        }
    }
    for (int i = 0; i < kPages; ++i) {
        Node& dot = kit.node(content, "Dot" + std::to_string(i), {0.5f, 0.0f}, {26, 26},
                             {tutorialDotX(i), 170});
        kit.picture(dot, "ui-page-dot-26", art::pageDot(26, false), 26, 26);
        panel.dots.push_back(dot.handle());
    }
    // Created after the plain dots, at page 0's place, so that it lies over them.
    Node& indicator = kit.node(content, "Indicator", {0.5f, 0.0f}, {36, 36}, {tutorialDotX(0), 170});
    kit.picture(indicator, "ui-page-dot-on-36", art::pageDot(36, true), 36, 36);
    panel.indicator = indicator.handle();

    Node& next = kit.node(content, "ButtonNext", {0.5f, 0.0f}, {320, 100}, {0, 84});
    kit.picture(next, "ui-pill-green-320x100", art::pill(320, 100, art::ButtonTone::Green), 320,
                100, true);
    Node& label = kit.node(next, "Text", {0.5f, 0.5f}, {290, 80}, {0, 5});
    kit.localize(kit.text(label, 44.0f, Colour::white()), "next");
    kit.button(next, [self] {
        if (TutorialDailyChallengePanel* p = self.get()) p->PressNext();
    });
    panel.buttonNext = next.handle();
    return panel;
}

void TutorialDailyChallengePanel::onEnable() {
    // Each showing starts on the first page, placed without a slide before the pop-up opens.
    PlaceAt(0, false);
    OpenPopup();
}

void TutorialDailyChallengePanel::onDisable() {
    // Neither slide may go on moving a hidden panel's nodes.
    moveStrip.kill();
    moveIndicator.kill();
}

void TutorialDailyChallengePanel::PlaceAt(int page, bool animated) {
    currentPage = page;
    // The strip moves against the page order: page 0 needs x = 560, page 1 needs 0 and page 2
    // needs -560 to bring its middle into the view.
    const float stripX = (static_cast<float>(kPages - 1) / 2.0f - static_cast<float>(page)) * kPageWidth;
    Node* s = strip.get();
    Node* dot = indicator.get();
    // Both old slides end first, or a quick second press would leave two tweens writing the same
    // x.
    moveStrip.kill();
    moveIndicator.kill();
    auto place = [](Node* n, float x) {
        if (!n) return;
        auto* rect = n->getComponent<RectTransform>();
        rect->setAnchoredPosition({x, rect->anchoredPosition().y});
    };
    if (!animated) {
        place(s, stripX);
        place(dot, tutorialDotX(page));
        return;
    }
    auto& tweens = scene()->tweens();
    NodeHandle strips = strip, dots = indicator;
    // Starts from where the strip is now, not from the previous page's place, so a press during a
    // slide carries on without a jump.
    const float fromStrip = s ? s->getComponent<RectTransform>()->anchoredPosition().x : stripX;
    const float fromDot = dot ? dot->getComponent<RectTransform>()->anchoredPosition().x : tutorialDotX(page);
    moveStrip = tweens.value(fromStrip, stripX, kMoveTime, [strips, place](float x) { place(strips.get(), x); })
                    .target(node())
                    .unscaled();
    moveIndicator = tweens.value(fromDot, tutorialDotX(page), kMoveTime, [dots, place](float x) { place(dots.get(), x); })
                        .target(node())
                        .unscaled();
}

void TutorialDailyChallengePanel::PressNext() {
    if (closing()) return;
    if (currentPage + 1 < kPages) {
        PlaceAt(currentPage + 1, true);
        return;
    }
    DailyChallengeServices* daily = ui.services().Find<DailyChallengeServices>();
    // Someone who has finished the tutorial before is only rereading it, so the last press just
    // closes, as it does when there is no daily service.
    if (!daily || !daily->data || daily->data->IsFinishTutDailyChallenege()) {
        ClosePopup();
        return;
    }
    daily->data->SetFinishTutDailyChallenege(1);
    daily->data->SetDayNowPlay();
    if (economy::DataManager* data = ui.services().data) data->numberRestartCache = 0;
    if (!daily->playDailyChallenge || !daily->playDailyChallenge()) {
        // No level started: the day to play is overwritten with -1 in each field, and the home and
        // gameplay screens stay as they were.
        daily->data->SetDayPlay(-1, -1, -1);
        ui.ShowNoti("level_unavailable");
        ClosePopup();
        return;
    }
    // Reached only after the level has started, so the gameplay screen never opens here without
    // one.
    ui.ActiveDailyChallengePanel(false);
    ClosePopup();
    ui.ActiveHomePanel(false);
    ui.ActiveGameplayPanel(true);
}

}  // namespace tt::ui
