/*
 * Builds and animates the parts that the victory and reward screens share: the dim, the board with
 * its title, the pill buttons and the pop-in of the claims. buildVictoryFrame creates the nodes
 * and hands back weak references, which openVictoryFrame takes at an opening to reset the colours
 * and play the title. ShowClaimOrDouble chooses a button and shows it through popIn, with
 * PopInThenLateClaim adding the second, later button. Callbacks that run after a delay look their
 * component up again, since it may be gone by then.
 */
#include "ui/VictoryFrame.h"

#include "economy/DataManager.h"
#include "localisation/LocalizeManager.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "ui/UIManager.h"
#include "ui/UiArt.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

VictoryFrame buildVictoryFrame(UIManager& ui, Node& root, float height,
                               const std::string& titleKey) {
    const UiKit& kit = ui.kit();
    VictoryFrame frame;
    Node& dim = kit.fill(root, "BgBlack");
    frame.bgBlack = &kit.flat(dim, colours::kDim.withAlpha(0.0f), true);
    // The whole-number height is part of the picture's name, so boards of different heights do not
    // share one: 900 gives "victory-board-640x900".
    const int h = static_cast<int>(height);
    Node& board = kit.node(root, "Bg", {0.5f, 0.5f}, {640, height}, {0, 40});
    frame.bg = &kit.picture(board, "victory-board-640x" + std::to_string(h), art::board(640, h),
                            640, h, true);
    frame.board = &board;

    Node& title = kit.node(board, "Title", {0.5f, 1.0f}, {600, 150}, {0, -90});
    Node& titleText = kit.node(title, "TextAnimation", {0.5f, 0.5f}, {600, 130});
    Text& text = kit.text(titleText, 76.0f, Colour::fromBytes(255, 214, 96));
    kit.localize(text, titleKey);
    auto& glyphs = titleText.addComponent<AnimationTextGlyphs>();
    glyphs.text = &text;
    // The letters wait for PlayAnimation, which openVictoryFrame calls.
    glyphs.autoStart = false;
    glyphs.radius = 1200.0f;
    auto& animation = title.addComponent<AnimationText>();
    // "{0}" stays in the path as it is: "level_complete" gives "Title_level_complete_{0}".
    animation.pathAnimation = "Title_" + titleKey + "_{0}";
    animation.glyphs = &glyphs;
    if (auto* localize = ui.services().Find<localisation::LocalizeManager>()) {
        // The lambda keeps a plain pointer, so the LocalizeManager must outlive this animation.
        animation.source = [localize](const std::string& path, bool hasFallback) {
            return localize->LocalizeAnimation(path, hasFallback);
        };
    }
    frame.animationText = &animation;
    frame.title = title.handle();
    return frame;
}

void openVictoryFrame(TweenManager& tweens, const VictoryFrame& frame, Colour colorBgStart,
                      float timeColorBg) {
    if (Image* dim = frame.bgBlack.get()) {
        dim->setColour(dim->colour().withAlpha(0.0f));
        tweens.fade(*dim, 0.3f, 0.2f).unscaled();
    }
    if (Image* board = frame.bg.get()) {
        // An earlier opening left the board white, so the start colour is set again before the
        // tween.
        board->setColour(colorBgStart);
        tweens.colour(*board, Colour::white(), timeColorBg).unscaled();
    }
    if (Node* title = frame.title.get()) title->setActive(true);
    if (AnimationText* animation = frame.animationText.get()) animation->PlayAnimation();
}

void DestroyChildren(Node& node) {
    // Going from the last child down keeps the remaining indices valid even if a child leaves the
    // list at once.
    for (std::size_t i = node.childCount(); i > 0; --i) {
        Node* child = node.child(i - 1);
        if (!child->destroying()) child->destroy();
    }
}

economy::Position3 worldPositionOf(const NodeHandle& handle) {
    const Node* n = handle.get();
    const Vec3 p = n ? n->worldPosition() : Vec3{};
    return {p.x, p.y, p.z};
}

CaptionPill captionPill(UIManager& ui, Node& parent, const std::string& name, Vec2 anchor,
                        Vec2 size, Vec2 at, art::ButtonTone tone, Vec2 captionSize, float fontSize,
                        std::function<void()> onClick) {
    const UiKit& kit = ui.kit();
    Node& button = kit.node(parent, name, anchor, size, at);
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    kit.picture(button,
                "ui-pill-" + std::to_string(static_cast<int>(tone)) + "-" + std::to_string(w) +
                    "x" + std::to_string(h),
                art::pill(w, h, tone), w, h, true);
    Node& text = kit.node(button, "Text", {0.5f, 0.5f}, captionSize, {0, 4});
    Text& caption = kit.text(text, fontSize, Colour::white());
    kit.button(button, std::move(onClick));
    return {&button, &caption};
}

Node& lateClaimButton(UIManager& ui, Node& root, float y, std::function<void()> onClick) {
    const UiKit& kit = ui.kit();
    Node& late = kit.node(root, "ButtonClaimLate", {0.5f, 0.5f}, {240, 50}, {0, y});
    Node& lateText = kit.fill(late, "Text");
    Text& lateLabel = kit.text(lateText, 28.0f, colours::kCream);
    kit.localize(lateLabel, "no_thanks");
    // The button has no picture of its own, so the text has to receive the touches.
    lateLabel.setRaycastTarget(true);
    kit.button(late, std::move(onClick));
    late.setActive(false);
    return late;
}

Tween popIn(TweenManager& tweens, Node& node) {
    // Scale 0 comes before activation, so the node is never shown at full size first.
    node.setLocalScale(0.0f);
    node.setActive(true);
    return tweens.scale(node, 1.0f, 0.8f).ease(Ease::OutBack).unscaled();
}

}  // namespace tt::ui

namespace tt::ui {

void ShowClaimOrDouble(Component& owner, UIManager& ui, const NodeHandle& x2,
                       const NodeHandle& claim, const NodeHandle& late, float lateScale) {
    const ScreenServices& s = ui.services();
    const int unlock = s.levelUnlock ? s.levelUnlock() : 1;
    // The comparison is strict: with a threshold of 5, doubling is offered from unlocked level 6.
    // Without data the plain claim shows.
    if (s.data && s.data->REMOVE_LEVEL_SHOW_X2_REWARD() < unlock) {
        if (Node* button = x2.get()) PopInThenLateClaim(owner, *button, late, 1.0f, lateScale);
        return;
    }
    if (Node* button = claim.get()) popIn(owner.scene()->tweens(), *button);
}

void PopInThenLateClaim(Component& owner, Node& button, NodeHandle late, float wait,
                        float lateScale) {
    WeakRef<Component> self(&owner);
    popIn(owner.scene()->tweens(), button).onComplete([self, late, wait, lateScale] {
        Component* o = self.get();
        if (!o) return;
        o->scene()
            ->tweens()
            .sequence()
            .appendInterval(wait)
            .appendCallback([self, late, lateScale] {
                // Owner and late button are tested again, as either can go during the wait.
                Component* p = self.get();
                Node* n = late.get();
                if (!p || !n) return;
                n->setLocalScale(0.0f);
                n->setActive(true);
                // Without unscaled() this growth follows game time, while the wait before it runs
                // on real time.
                p->scene()->tweens().scale(*n, lateScale, 0.8f).ease(Ease::OutBack);
            })
            .unscaled()
            .target(o->node());
    });
}

}  // namespace tt::ui
