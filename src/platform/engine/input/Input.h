#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/SceneSystem.h"

namespace tt::platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse, as touch id 0). Positions are screen pixels, origin bottom-left,
// y up (the app loop flips SDL's y).
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 startPosition;
    Vec2 deltaPosition;  // since the previous frame
};

// Key codes equal SDL keycodes, so the app loop casts SDL_Keycode straight through.
enum class Key : std::int32_t {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    A = 'a',
    C = 'c',
    V = 'v',
    X = 'x',
    Z = 'z',
    Num0 = '0',
    Num1 = '1',
    Num9 = '9',
    Right = 0x4000004F,
    Left = 0x40000050,
    Down = 0x40000051,
    Up = 0x40000052,
    Home = 0x4000004A,
    End = 0x4000004D,
    F1 = 0x4000003A,
};

// Modifier bits.
enum KeyModifier : std::uint32_t {
    kModNone = 0,
    kModShift = 1u << 0,
    kModCtrl = 1u << 1,
    kModAlt = 1u << 2,
    kModGui = 1u << 3,
};

// Per-frame input state. The app loop feeds raw events at any time (touchDown...); beginFrame()
// (run by Scene::frame) turns them into this frame's state. Events that would give a touch two
// phases in one frame (a press and release between two frames) are held over to the next frame,
// so every touch is seen Began, then (Moved/Stationary)*, then Ended.
class Input : public SceneSystem {
public:
    // Feeding, from the app loop or a test script.
    void touchDown(int id, Vec2 position);
    void touchMove(int id, Vec2 position);
    void touchUp(int id, Vec2 position);
    void touchCancel(int id);
    void keyDown(Key key, std::uint32_t modifiers, bool repeat = false);
    void keyUp(Key key, std::uint32_t modifiers);
    // UTF-8 text typed (SDL_TEXTINPUT).
    void text(std::string_view utf8);
    // A mouse wheel turned with the pointer at position: notches, x to the right, y away from
    // the player (SDL's sign).
    void wheel(Vec2 position, Vec2 notches);
    // Drops every touch and held key (focus lost).
    void releaseAll();

    void beginFrame();
    // Scene plumbing: this frame's state first of all; a lost focus lets go of everything.
    void beforeUpdate() override { beginFrame(); }
    void focusChanged(bool focused) override {
        if (!focused) releaseAll();
    }

    // Queries for the current frame.
    std::size_t touchCount() const { return touches_.size(); }
    const Touch& touch(std::size_t index) const { return touches_[index]; }
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* findTouch(int id) const;
    bool anyTouchBegan() const;
    bool anyTouchEnded() const;

    bool keyHeld(Key key) const;
    bool keyPressed(Key key) const;  // went down this frame (repeats included)
    bool keyReleased(Key key) const;
    std::uint32_t modifiers() const { return modifiers_; }
    // Key-down events of this frame in order, with their modifiers (for text fields).
    struct KeyEvent {
        Key key;
        std::uint32_t modifiers;
        bool repeat;
    };
    const std::vector<KeyEvent>& keyEvents() const { return keyEvents_; }
    const std::string& textThisFrame() const { return text_; }
    // The wheel's notches this frame (summed) and where the pointer was at the last of them.
    Vec2 wheelThisFrame() const { return wheel_; }
    Vec2 wheelPosition() const { return wheelPosition_; }

    // The last known pointer position (mouse or last touch), for hover-free UI queries.
    Vec2 pointerPosition() const { return pointer_; }

private:
    enum class RawKind { Down, Move, Up, Cancel, KeyDown, KeyUp, Text, Wheel };
    struct Raw {
        explicit Raw(RawKind k, int i = 0, Vec2 p = {}) : kind(k), id(i), position(p) {}
        RawKind kind;
        int id = 0;
        Vec2 position;
        Key key = Key::Unknown;
        std::uint32_t modifiers = 0;
        bool repeat = false;
        std::string text;
        Vec2 notches;
    };

    std::deque<Raw> queue_;
    std::vector<Touch> touches_;
    std::vector<Key> held_;
    std::vector<Key> pressed_;
    std::vector<Key> released_;
    std::vector<KeyEvent> keyEvents_;
    std::string text_;
    std::uint32_t modifiers_ = 0;
    Vec2 pointer_;
    Vec2 wheel_;
    Vec2 wheelPosition_;
};

}  // namespace tt::platform
