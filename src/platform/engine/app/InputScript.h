#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tt::platform {

// Timed input for tests and demos. One command per line; '#' starts a comment. Times are
// seconds since the first frame (with --fixed-step, frame n starts at n/60 s); positions are
// window pixels, x to the right and y DOWN from the top-left corner, as a mouse reports them.
//
//   <t> tap X Y                     press at X Y, release 0.05 s later
//   <t> down X Y | move X Y | up X Y
//   <t> drag X1 Y1 X2 Y2 [SECONDS]  press, move in 1/60 s steps, release (default 0.25 s)
//   <t> key [MOD+...]NAME           press and release a key (SDL key names: Escape, Return, A),
//                                   held with the modifiers named before it: Ctrl, Shift, Alt,
//                                   Gui (any case), e.g. Ctrl+Z or Ctrl+Shift+S
//   <t> text WORDS...               typed text, the rest of the line
//   <t> wheel X Y NOTCHES           the mouse wheel turned with the pointer at X Y: positive
//                                   away from the player (shows what is above), negative
//                                   towards (fractions for a touchpad)
//   <t> quit                        ends the run
//   <t> pause | resume              the app goes to the background / comes back: every
//                                   component's onPause / onResume, as minimising and
//                                   restoring the window send them (drawing goes on)
//
// Example:
//   0.5 tap 360 900
//   1.0 drag 100 640 600 640 0.5
//   2.0 key Escape
//   2.5 key Ctrl+Z
class InputScript {
public:
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Text, Quit, Pause, Resume, Wheel };
    struct Event {
        double time = 0.0;
        Kind kind = Kind::Down;
        float x = 0.0f;
        float y = 0.0f;
        int keycode = 0;
        std::string text;
        int modifiers = 0;  // SDL KMOD_* bits held with a key
        float notches = 0.0f;  // wheel
    };

    // Refuses (nullopt, with the line number and reason in error) a malformed script.
    static std::optional<InputScript> parse(std::string_view source, std::string* error = nullptr);
    static std::optional<InputScript> load(const std::filesystem::path& file,
                                           std::string* error = nullptr);

    // Events due up to time t that were not taken yet, in time order.
    std::vector<Event> take(double t);
    bool finished() const { return next >= events.size(); }
    const std::vector<Event>& all() const { return events; }

private:
    std::vector<Event> events;
    std::size_t next = 0;
};

}  // namespace tt::platform
