/*
 * Shows a title as a skeletal animation or as letters growing in one after another. PlayAnimation
 * asks source for data and plays it when a view exists too; otherwise it hides the view and starts
 * the glyphs. There, restart hangs modify on the Text, update advances the time, and modify turns
 * that time into a size for each letter. CircleText hangs only the bend on its Text.
 */
#include "ui/AnimationText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/scene/Node.h"
#include "platform/engine/time/Time.h"

namespace tt::ui {

using namespace platform;

void BendLettersOnArc(std::vector<TextLetter>& letters, float radius) {
    if (radius <= 0.0f) return;
    const Vec2 centre{0.0f, -radius};
    for (TextLetter& letter : letters) {
        for (Vec2& corner : letter.corners) {
            // Up turned by -x / radius about the viewing axis, scaled by the height above the
            // circle's centre.
            const float angle = -corner.x / radius;
            const Vec2 up{-std::sin(angle), std::cos(angle)};
            const float along = corner.y + radius;
            // With radius 100 a corner at (0, 10) stays put, while one at (157, 0), a quarter turn
            // along, lands near (100, -100).
            corner = {centre.x + up.x * along, centre.y + up.y * along};
        }
    }
}

void AnimationTextGlyphs::awake() {
    if (!text) text = node().getComponent<Text>();
    // Taken before StartAnimation makes the text transparent; update puts this colour back.
    if (Text* t = text.get()) color = t->colour();
}

void AnimationTextGlyphs::onEnable() {
    if (autoStart) StartAnimation();
}

void AnimationTextGlyphs::StartAnimation() {
    Text* t = text.get();
    if (!t) return;
    t->setColour(color.withAlpha(0.0f));
    time = 0.0f;
    restart();
}

void AnimationTextGlyphs::EndAnimation() {
    // Leaves 0.1 s to run, so update still shows the text before it stops; by then the wave is
    // normally past the last letter.
    time = timeLine - 0.1f;
    restart();
}

void AnimationTextGlyphs::restart() {
    Text* t = text.get();
    if (!t) return;
    active = true;
    firstStep = true;
    t->letterModifier = [this](std::vector<TextLetter>& letters) { modify(letters); };
}

float AnimationTextGlyphs::LetterScale(float d) const {
    const float half = lamda / 2.0f;
    // With the defaults half is about 126 units, so a letter at d = 400 starts growing at 0.5 s
    // and is done near 0.66 s. A zero half gives full size at once.
    const float p = half > 0.0f ? std::clamp((speed * time - d) / half, 0.0f, 1.0f) : 1.0f;
    return animationCurve.evaluate(p);
}

void AnimationTextGlyphs::update() {
    if (!active) return;
    Text* t = text.get();
    if (!t) return;
    if (firstStep) {
        // Distance the wave travels in one period of omega: 800 * 2 * pi / 20 is about 251 units.
        lamda = speed * 2.0f * std::numbers::pi_v<float> / omega;
        centerPoint = {0.0f, -radius, 0.0f};
        firstStep = false;
        // Invisible through the first frame: the letters have no layout to start from yet.
        return;
    }
    if (time >= timeLine) {
        // The modifier stays on the text and time keeps its value, so the letters hold their final
        // size.
        active = false;
        return;
    }
    // Qualified because the member time hides the inherited function.
    time += Component::time().deltaTime();
    t->setColour(color);
}

void AnimationTextGlyphs::modify(std::vector<TextLetter>& letters) const {
    // Bending comes first, so the offsets and centres below are those of the bent letters.
    if (radius > 0.0f) BendLettersOnArc(letters, radius);
    if (letters.empty()) return;
    auto centreOf = [](const TextLetter& l) {
        return Vec2{(l.corners[0].x + l.corners[1].x + l.corners[2].x + l.corners[3].x) / 4.0f,
                    (l.corners[0].y + l.corners[1].y + l.corners[2].y + l.corners[3].y) / 4.0f};
    };
    const float firstX = centreOf(letters.front()).x;
    for (TextLetter& letter : letters) {
        const Vec2 centre = centreOf(letter);
        const float f = LetterScale(centre.x - firstX);
        for (Vec2& corner : letter.corners) {
            corner = {centre.x + f * (corner.x - centre.x), centre.y + f * (corner.y - centre.y)};
        }
    }
}

void CircleText::awake() {
    if (!text) text = node().getComponent<Text>();
    centerPoint = {0.0f, -radius, 0.0f};
}

void CircleText::onEnable() {
    if (Text* t = text.get()) {
        // Copied, so a changed radius shows only after the next enable.
        const float r = radius;
        t->letterModifier = [r](std::vector<TextLetter>& letters) { BendLettersOnArc(letters, r); };
    }
}

void AnimationText::onEnable() {
    if (playOnEnable) PlayAnimation();
}

void AnimationText::PlayAnimation() {
    node().setActive(true);
    std::shared_ptr<const SkeletonData> data =
        source ? source(pathAnimation, static_cast<bool>(glyphs)) : nullptr;
    SkeletonAnimation* view = skeleton.get();
    if (data && view) {
        view->node().setActive(true);
        // Zero scale keeps the view unseen until the new animation is set.
        view->node().setLocalScale(0.0f);
        view->setData(data);
        view->initialize();
        view->clearTracks();
        view->setAnimation(0, animationName, false);
        if (AnimationTextGlyphs* g = glyphs.get()) g->node().setActive(false);
        view->node().setLocalScale(1.0f);
        return;
    }
    if (view) view->node().setActive(false);
    if (AnimationTextGlyphs* g = glyphs.get()) {
        g->node().setActive(true);
        // Activating the node may already have started the letters through autoStart; this sets
        // their time back to 0.
        g->StartAnimation();
    }
}

void AnimationText::HideAnimation() {
    if (SkeletonAnimation* view = skeleton.get()) view->node().setActive(false);
    if (AnimationTextGlyphs* g = glyphs.get()) g->node().setActive(false);
}

void AnimationText::EndAnimation() {
    if (AnimationTextGlyphs* g = glyphs.get(); g && g->node().activeInHierarchy())
        g->EndAnimation();
}

bool AnimationText::usingFallback() const {
    const AnimationTextGlyphs* g = glyphs.get();
    // Looks at the node's own flag, so it stays true while a parent is hidden.
    return g && g->node().activeSelf();
}

}  // namespace tt::ui
