/*
 * Queues raw touch, key, text and wheel events and turns them into one frame's input state. The
 * feeding methods append to queue_ and leave the state the queries read untouched; beginFrame()
 * first clears what belonged to the last frame, then applies events from the front of the queue.
 * It stops at the first event that would give a touch or key a second change in the same frame,
 * and that event and those behind it stay queued. Releases made by releaseAll() take the same
 * path, so they also show up at the next beginFrame().
 */
#include "platform/engine/input/Input.h"

#include <algorithm>

namespace tt::platform {

void Input::touchDown(int id, Vec2 position) {
    queue_.emplace_back(RawKind::Down, id, position);
}
void Input::touchMove(int id, Vec2 position) {
    queue_.emplace_back(RawKind::Move, id, position);
}
void Input::touchUp(int id, Vec2 position) {
    queue_.emplace_back(RawKind::Up, id, position);
}
void Input::touchCancel(int id) {
    queue_.emplace_back(RawKind::Cancel, id);
}

void Input::keyDown(Key key, std::uint32_t modifiers, bool repeat) {
    Raw r(RawKind::KeyDown);
    r.key = key;
    r.modifiers = modifiers;
    r.repeat = repeat;
    queue_.push_back(std::move(r));
}

void Input::keyUp(Key key, std::uint32_t modifiers) {
    Raw r(RawKind::KeyUp);
    r.key = key;
    r.modifiers = modifiers;
    queue_.push_back(std::move(r));
}

void Input::text(std::string_view utf8) {
    Raw r(RawKind::Text);
    r.text = std::string(utf8);
    queue_.push_back(std::move(r));
}

void Input::wheel(Vec2 position, Vec2 notches) {
    Raw r(RawKind::Wheel, 0, position);
    r.notches = notches;
    queue_.push_back(std::move(r));
}

// Clearing the queue also drops releases not yet applied, so a cancel or key-up is queued for
// whatever the applied state still shows as down. A press still waiting in the queue is never seen
// at all. The key-ups carry no modifier bits, so applying one resets modifiers_ to 0.
void Input::releaseAll() {
    queue_.clear();
    for (Touch& t : touches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            queue_.emplace_back(RawKind::Cancel, t.id);
    for (Key k : held_) {
        Raw r(RawKind::KeyUp);
        r.key = k;
        queue_.push_back(std::move(r));
    }
}

// The pointer aims into touches_, so it must not be kept past the next beginFrame(), which erases
// and adds elements. A touch that ended this frame is still found.
const Touch* Input::findTouch(int id) const {
    for (const Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

bool Input::anyTouchBegan() const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

bool Input::anyTouchEnded() const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Ended; });
}

// A key that went down this frame is both held and pressed; one that went up this frame is
// released and no longer held.
bool Input::keyHeld(Key key) const {
    return std::find(held_.begin(), held_.end(), key) != held_.end();
}
bool Input::keyPressed(Key key) const {
    return std::find(pressed_.begin(), pressed_.end(), key) != pressed_.end();
}
bool Input::keyReleased(Key key) const {
    return std::find(released_.begin(), released_.end(), key) != released_.end();
}

void Input::beginFrame() {
    // Ended and cancelled touches lived for one frame.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended ||
                                             t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    std::vector<Vec2> previous;
    previous.reserve(touches_.size());
    for (Touch& t : touches_) {
        previous.push_back(t.position);
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    pressed_.clear();
    released_.clear();
    keyEvents_.clear();
    text_.clear();
    wheel_ = {};

    // Touches that already changed phase this frame; a second change waits for the next frame.
    std::vector<int> changed;
    auto hasChanged = [&](int id) {
        return std::find(changed.begin(), changed.end(), id) != changed.end();
    };
    auto find = [&](int id) -> Touch* {
        for (Touch& t : touches_)
            if (t.id == id) return &t;
        return nullptr;
    };
    // Example: with Down 1, Up 1, Down 2 queued, the first frame shows touch 1 Began and stops at
    // the Up; the next shows touch 1 Ended and touch 2 Began.
    while (!queue_.empty()) {
        // A reference into the deque, so the event is popped only after the switch has finished
        // with it.
        Raw& r = queue_.front();
        bool hold = false;
        switch (r.kind) {
        case RawKind::Down: {
            Touch* t = find(r.id);
            if (t && (hasChanged(r.id) || t->phase == TouchPhase::Ended ||
                      t->phase == TouchPhase::Canceled)) {
                hold = true;  // a new press of a finger that just lifted: next frame
                break;
            }
            if (t) {
                // A second press without a release: treat it as a move of the same finger.
                t->deltaPosition += r.position - t->position;
                t->position = r.position;
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            } else {
                touches_.push_back({r.id, TouchPhase::Began, r.position, r.position, {}});
                changed.push_back(r.id);
            }
            pointer_ = r.position;
            break;
        }
        case RawKind::Move: {
            Touch* t = find(r.id);
            if (!t) break;  // hover of a mouse with no button down
            if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
                hold = true;
                break;
            }
            // Deltas add up over several moves in a frame, and Began is kept. A press at x 10
            // moved to 14 at once reads as Began, start 10, position 14, delta 4.
            t->deltaPosition += r.position - t->position;
            t->position = r.position;
            if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            pointer_ = r.position;
            break;
        }
        case RawKind::Up:
        case RawKind::Cancel: {
            Touch* t = find(r.id);
            if (!t) break;
            // The touch began in this frame, so its end waits; otherwise Began would be
            // overwritten before a query could see it.
            if (hasChanged(r.id)) {
                hold = true;
                break;
            }
            if (r.kind == RawKind::Up) {
                t->deltaPosition += r.position - t->position;
                t->position = r.position;
                pointer_ = r.position;
                t->phase = TouchPhase::Ended;
            } else {
                // A cancel has no position, so the touch and pointer_ stay where they were.
                t->phase = TouchPhase::Canceled;
            }
            changed.push_back(r.id);
            break;
        }
        case RawKind::KeyDown:
            // Mirrors the check in KeyUp: a key is never in both pressed_ and released_ in one
            // frame.
            if (std::find(released_.begin(), released_.end(), r.key) != released_.end()) {
                hold = true;
                break;
            }
            // Repeats arrive while the key is already held, so held_ takes the key once, while
            // pressed_ and keyEvents_ get an entry per event.
            if (!keyHeld(r.key)) held_.push_back(r.key);
            pressed_.push_back(r.key);
            modifiers_ = r.modifiers;
            keyEvents_.push_back({r.key, r.modifiers, r.repeat});
            break;
        case RawKind::KeyUp:
            if (keyPressed(r.key)) {
                hold = true;
                break;
            }
            held_.erase(std::remove(held_.begin(), held_.end(), r.key), held_.end());
            released_.push_back(r.key);
            modifiers_ = r.modifiers;
            break;
        case RawKind::Text:
            text_ += r.text;
            break;
        case RawKind::Wheel:
            wheel_ += r.notches;
            wheelPosition_ = r.position;
            pointer_ = r.position;
            break;
        }
        if (hold) break;  // keep the order of events: the rest waits for the next frame
        queue_.pop_front();
    }
}

}  // namespace tt::platform
