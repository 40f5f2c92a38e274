/*
 * Plays the win effect as one sequence on unscaled time. Build creates the nodes with both titles
 * hidden; Active resets them, picks the skeleton title or the text title, and queues the steps.
 * With the default delays the confetti comes at 1.0 s, the title at 1.5 s and the callback at 4.0
 * s. Confetti then moves its own pieces in update, apart from the sequence.
 */
#include "ui/WinEffectPanel.h"

#include <cmath>

#include "localisation/LocalizeManager.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/Comfort.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

namespace {

constexpr Colour kConfettiColours[] = {
    Colour::fromBytes(246, 196, 64), Colour::fromBytes(226, 76, 60),
    Colour::fromBytes(58, 132, 222), Colour::fromBytes(96, 182, 84),
    Colour::fromBytes(255, 244, 222), Colour::fromBytes(236, 140, 48)};

}  // namespace

// Xorshift never leaves a zero state, so a zero seed is replaced by 1.
void Confetti::awake() {
    state = seed != 0 ? seed : 1u;
}

// The low 24 bits over 2^24 give a value in [0, 1). A float holds 24 bits exactly, so the largest
// result stays just below 1.
float Confetti::random01() {
    // xorshift32: small, and the same on every machine.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

// Removes what is left of the last burst and rewinds the generator, so repeated bursts match. Each
// piece takes seven random numbers in a fixed order; adding, dropping or moving a call changes the
// pieces after it too.
void Confetti::Burst() {
    for (Piece& piece : pieces) {
        if (Node* n = piece.node.get()) n->destroy();
    }
    pieces.clear();
    state = seed != 0 ? seed : 1u;
    Scene& s = *scene();
    for (int i = 0; i < kPieces; ++i) {
        Node& n = s.createNode("Piece" + std::to_string(i), &node());
        const float w = 10.0f + 8.0f * random01();
        const float h = 16.0f + 10.0f * random01();
        n.addComponent<RectTransform>().place({0.5f, 0.5f}, {w, h});
        auto& image = n.addComponent<Image>();
        image.setColour(kConfettiColours[i % std::size(kConfettiColours)]);
        image.setRaycastTarget(false);
        // Thrown upwards in a wide fan, some to each side.
        const float angle = (40.0f + 100.0f * random01()) * 3.14159265f / 180.0f;
        const float speed = 520.0f + 480.0f * random01();
        Piece piece;
        piece.node = n.handle();
        piece.velocity = {speed * std::cos(angle), speed * std::sin(angle)};
        piece.spin = (random01() - 0.5f) * 720.0f;
        piece.life = 2.2f + 1.2f * random01();
        n.setLocalRotation(360.0f * random01());
        pieces.push_back(piece);
    }
}

int Confetti::alive() const {
    int count = 0;
    for (const Piece& piece : pieces) count += piece.node.alive() ? 1 : 0;
    return count;
}

void Confetti::update() {
    const float dt = time().unscaledDeltaTime();
    for (Piece& piece : pieces) {
        Node* n = piece.node.get();
        if (!n) continue;
        piece.age += dt;
        if (piece.age >= piece.life) {
            // The entry stays in the vector until the next Burst; its dead handle makes later
            // frames skip it.
            n->destroy();
            continue;
        }
        // Gravity, and air that slows paper down a lot.
        piece.velocity.y -= 900.0f * dt;
        // Drag scales with the frame time: a 0.02 s frame keeps 97.6 percent of the speed.
        piece.velocity = {piece.velocity.x * (1.0f - 1.2f * dt),
                          piece.velocity.y * (1.0f - 1.2f * dt)};
        const Vec3 p = n->localPosition();
        n->setLocalPosition({p.x + piece.velocity.x * dt, p.y + piece.velocity.y * dt, p.z});
        n->setLocalRotation(n->localRotation() + piece.spin * dt);
        if (auto* image = n->getComponent<Image>()) {
            const float left = piece.life - piece.age;
            // Full opacity until the last 0.6 s, then a linear fade: 0.3 s left gives an alpha of
            // 0.5.
            image->setColour(image->colour().withAlpha(std::min(1.0f, left / 0.6f)));
        }
    }
}

WinEffectPanel& WinEffectPanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<WinEffectPanel>(ui);
    Node& dim = kit.fill(root, "Bg");
    panel.bg = &kit.flat(dim, colours::kDim.withAlpha(0.55f), true);

    Node& effect = kit.node(root, "Effect", {0.5f, 0.5f}, {10, 10}, {0, -120});
    effect.addComponent<Confetti>();
    panel.effect = effect.handle();

    Node& well = kit.node(root, "WellDone", {0.5f, 0.5f}, {640, 200}, {0, 180});
    panel.wellDone = &well.addComponent<SkeletonAnimation>();
    // Matches the unscaled timeline, so the title still plays when game time is slowed or stopped.
    panel.wellDone->unscaledTime = true;
    well.setActive(false);

    Node& title = kit.node(root, "TextAnimation", {0.5f, 0.5f}, {680, 160}, {0, 180});
    Text& text = kit.text(title, 92.0f, Colour::fromBytes(255, 214, 96));
    kit.localize(text, "well_done");
    auto& glyphs = title.addComponent<AnimationTextGlyphs>();
    glyphs.text = &text;
    glyphs.autoStart = false;
    glyphs.radius = 900.0f;
    panel.textAnimation = &glyphs;
    title.setActive(false);
    return panel;
}

// Hiding the panel early drops the steps not yet run, the callback among them.
void WinEffectPanel::onDisable() {
    timeline.kill();
}

void WinEffectPanel::Active(std::function<void()> callback) {
    Image* dim = bg.get();
    // The negative default means not yet recorded. The first call stores the alpha set in Build,
    // 0.55, before the next line clears it; later calls reuse it, since the image may then be
    // partly faded.
    if (targetAlpha <= 0.0f && dim) targetAlpha = dim->colour().a;
    if (dim) dim->setColour(dim->colour().withAlpha(0.0f));
    node().setActive(true);
    timeline.kill();

    if (Node* e = effect.get()) e->setActive(false);
    std::shared_ptr<const SkeletonData> animation;
    if (auto* localize = ui.services().Find<localisation::LocalizeManager>())
        animation = localize->LocalizeAnimation(pathAnimation, true);
    SkeletonAnimation* view = wellDone.get();
    if (animation && view) {
        view->node().setActive(true);
        // Prepared now but kept at zero scale, so nothing shows until the timeline starts the
        // animation and restores the scale.
        view->node().setLocalScale(0.0f);
        view->setData(animation);
        view->initialize();
        view->clearTracks();
    } else if (view) {
        view->node().setActive(false);
    }
    if (AnimationTextGlyphs* glyphs = textAnimation.get()) glyphs->node().setActive(false);

    TweenManager& tweens = scene()->tweens();
    WeakRef<WinEffectPanel> self(this);
    const bool hasAnimation = animation && view;
    timeline = tweens.sequence();
    if (dim) timeline.append(tweens.fade(*dim, targetAlpha, timeDelayDOFade));
    else timeline.appendInterval(timeDelayDOFade);
    timeline.appendCallback([self] {
        WinEffectPanel* p = self.get();
        if (!p) return;
        if (Node* e = p->effect.get()) {
            e->setActive(true);
            // Reduced motion: the dimming and the title only, no burst of confetti.
            const Comfort* comfort = p->ui.services().Find<Comfort>();
            if (auto* confetti = e->getComponent<Confetti>(); confetti && !(comfort && comfort->reduceMotion))
                confetti->Burst();
        }
    });
    timeline.appendInterval(timeDelayWellDone);
    timeline.appendCallback([self, hasAnimation] {
        WinEffectPanel* p = self.get();
        if (!p) return;
        if (hasAnimation) {
            if (SkeletonAnimation* v = p->wellDone.get()) {
                v->setAnimation(0, "animation", false);
                v->node().setLocalScale(1.0f);
            }
        } else if (AnimationTextGlyphs* glyphs = p->textAnimation.get()) {
            glyphs->node().setActive(true);
            glyphs->StartAnimation();
        }
    });
    timeline.appendInterval(timeDelayCallback);
    // The panel is hidden before the callback runs, so whatever the callback opens finds it
    // already inactive. The callback sits outside the check and does not depend on the panel still
    // existing.
    timeline.appendCallback([self, callback = std::move(callback)] {
        if (WinEffectPanel* p = self.get()) {
            p->timeline = {};  // ends by itself: hiding must not kill it from inside
            p->node().setActive(false);
        }
        if (callback) callback();
    });
    timeline.unscaled().target(node());
}

}  // namespace tt::ui
