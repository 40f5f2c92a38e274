/*
 * Stacks three discs on one node and picks the look by switching two of them on or off: the green
 * one is the root's own picture, and the amber and grey ones are child nodes. SetLevel gives the
 * disc its number and look, while Press decides whether a touch counts. Both ask levelUnlock
 * afresh, so a press follows the progress of that moment even if the look was set earlier.
 */
#include "ui/LevelNote.h"

#include <string>

#include "platform/engine/scene/Node.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

LevelNote& LevelNote::Build(const UiKit& kit, Node& parent, std::string name, Vec2 at,
                            std::function<int()> levelUnlock, std::function<void(int)> pressed) {
    const int size = static_cast<int>(kSize);
    Node& root = kit.node(parent, std::move(name), {0.5f, 0.5f}, {kSize, kSize}, at);
    auto& note = root.addComponent<LevelNote>();
    note.levelUnlock = std::move(levelUnlock);
    note.pressed = std::move(pressed);
    // A played level is green; the reached one amber; those ahead grey wood.
    kit.picture(root, "ui-note-played", art::round(size, art::ButtonTone::Green), size, size,
                true);
    Node& active = kit.node(root, "ImageActiveLevel", {0.5f, 0.5f}, {kSize + 24, kSize + 24});
    kit.picture(active, "ui-note-active", art::round(size + 24, art::ButtonTone::Amber),
                size + 24, size + 24);
    note.imageActiveLevel = active.handle();
    Node& gray = kit.node(root, "ImageGray", {0.5f, 0.5f}, {kSize, kSize});
    kit.picture(gray, "ui-note-gray", art::round(size, art::ButtonTone::Wood), size, size)
        .setColour(Colour(0.72f, 0.72f, 0.72f, 1.0f));
    note.imageGray = gray.handle();
    Node& number = kit.node(root, "TextNumberLevel", {0.5f, 0.5f}, {kSize - 16, 64}, {0, 4});
    note.textNumberLevel = &kit.text(number, 40.0f, Colour::white());
    // The button holds a weak reference, so a press after the component is gone does nothing.
    WeakRef<LevelNote> self(&note);
    kit.button(root, [self] {
        if (LevelNote* n = self.get()) n->Press();
    });
    note.button = root.handle();
    return note;
}

// With level 5 reached, disc 4 hides both overlays and shows green, disc 5 turns amber on, and
// disc 6 turns grey on. Without a levelUnlock callback, level 1 counts as reached.
void LevelNote::SetLevel(int level) {
    currentLevel = level;
    const int reached = levelUnlock ? levelUnlock() : 1;
    if (Text* t = textNumberLevel.get()) {
        t->setText(std::to_string(level));
        t->setColour(level > reached ? colours::kCream : Colour::white());
    }
    if (Node* n = imageActiveLevel.get()) n->setActive(level == reached);
    if (Node* n = imageGray.get()) n->setActive(level > reached);
}

void LevelNote::Press() {
    const int reached = levelUnlock ? levelUnlock() : 1;
    // currentLevel starts at 0, so a disc that was never given a level ignores presses.
    if (currentLevel < 1 || currentLevel > reached) return;
    if (pressed) pressed(currentLevel);
}

}  // namespace tt::ui
