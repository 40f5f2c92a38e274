/*
 * Turns a text script into a list of timed input events and hands them out as the run reaches
 * their times. load reads a file whole and passes it to parse, which works line by line and gives
 * up at the first bad one, so a caller gets a complete script or none. One command may become
 * several events, some later than the commands after it, so parse sorts the list at the end. take
 * relies on that order: it moves a cursor forward from the last event it gave and stops at the
 * first that is not due.
 */
#include "platform/engine/app/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include <SDL.h>

namespace tt::platform {

std::optional<InputScript> InputScript::parse(std::string_view source, std::string* error) {
    InputScript script;
    std::istringstream lines{std::string(source)};
    std::string line;
    int number = 0;
    // number is captured by reference, so the message names the line being read; blank and comment
    // lines count too.
    auto fail = [&](const std::string& why) -> std::optional<InputScript> {
        if (error != nullptr) {
            *error = "line " + std::to_string(number) + ": " + why;
        }
        return std::nullopt;
    };
    constexpr double kTapHold = 0.05;
    constexpr double kStep = 1.0 / 60.0;
    constexpr double kMaxTime = 24.0 * 3600.0;
    while (std::getline(lines, line)) {
        ++number;
        // The cut comes before any parsing, so a '#' inside the words of a text command ends them
        // as well.
        if (auto hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream in(line);
        double t = 0.0;
        std::string verb;
        if (!(in >> t)) {
            std::string rest;
            // The failed read of a number leaves the stream refusing further input. Clearing it
            // lets the next read tell a line that holds some other word, an error, from one with
            // nothing on it.
            in.clear();
            if (in >> rest) {
                return fail("expected a time in seconds");
            }
            continue;  // blank line
        }
        if (!std::isfinite(t) || t < 0.0 || t > kMaxTime) {
            return fail("time out of range");
        }
        if (!(in >> verb)) {
            return fail("missing command");
        }
        auto point = [&](float& x, float& y) {
            return static_cast<bool>(in >> x >> y) && std::isfinite(x) && std::isfinite(y);
        };
        Event e;
        e.time = t;
        if (verb == "tap") {
            if (!point(e.x, e.y)) return fail("tap needs X Y");
            e.kind = Kind::Down;
            script.events.push_back(e);
            e.kind = Kind::Up;
            // The same event is pushed twice with its kind and time changed, so the release keeps
            // the position: a tap at 0.5 gives Down at 0.5 and Up at 0.55.
            e.time = t + kTapHold;
            script.events.push_back(e);
        } else if (verb == "down" || verb == "move" || verb == "up") {
            if (!point(e.x, e.y)) return fail(verb + " needs X Y");
            e.kind = verb == "down" ? Kind::Down : verb == "move" ? Kind::Move : Kind::Up;
            script.events.push_back(e);
        } else if (verb == "drag") {
            float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (!point(x1, y1) || !point(x2, y2)) return fail("drag needs X1 Y1 X2 Y2");
            double duration = 0.25;
            if (!(in >> duration)) {
                // A failed read overwrites duration with 0, so the default has to be put back when
                // SECONDS is left out.
                duration = 0.25;
            }
            if (!std::isfinite(duration) || duration < 0.0 || duration > 60.0)
                return fail("drag duration out of range");
            // Rounding up keeps the moves at most 1/60 s apart: 0.04 s is 2.4 steps, so 3 moves. A
            // duration of 0 still gets one move, which carries the pointer to the end point.
            const int steps = std::max(1, static_cast<int>(std::ceil(duration / kStep)));
            script.events.push_back({t, Kind::Down, x1, y1, 0, {}});
            for (int i = 1; i <= steps; ++i) {
                // f ends at exactly 1, so the last move lands on X2 Y2 at t + duration.
                const float f = static_cast<float>(i) / static_cast<float>(steps);
                script.events.push_back(
                    {t + duration * f, Kind::Move, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f, 0, {}});
            }
            // The release comes one step after the last move, so a run at 60 frames a second sees
            // the pointer at rest on the end point before it goes up.
            script.events.push_back({t + duration + kStep, Kind::Up, x2, y2, 0, {}});
        } else if (verb == "key") {
            std::string name;
            if (!(in >> name)) return fail("key needs a name");
            // Modifiers come first, each ending in '+'; a lone "+" is the plus key itself.
            for (auto plus = name.find('+');
                 plus != std::string::npos && plus > 0 && plus + 1 < name.size();
                 plus = name.find('+')) {
                std::string mod = name.substr(0, plus);
                std::transform(mod.begin(), mod.end(), mod.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                const int bit = mod == "ctrl"    ? KMOD_LCTRL
                                : mod == "shift" ? KMOD_LSHIFT
                                : mod == "alt"   ? KMOD_LALT
                                : mod == "gui"   ? KMOD_LGUI
                                                 : 0;
                if (bit == 0) return fail("unknown modifier '" + mod + "'");
                e.modifiers |= bit;
                name.erase(0, plus + 1);
            }
            const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
            if (code == SDLK_UNKNOWN) return fail("unknown key '" + name + "'");
            e.keycode = static_cast<int>(code);
            e.kind = Kind::KeyDown;
            script.events.push_back(e);
            e.kind = Kind::KeyUp;
            e.time = t + kTapHold;
            script.events.push_back(e);
        } else if (verb == "text") {
            std::string rest;
            std::getline(in, rest);
            // getline starts right after the verb, so the separating spaces are still there.
            // Leading spaces are dropped; those between and after the words are kept.
            const auto start = rest.find_first_not_of(' ');
            e.text = start == std::string::npos ? std::string{} : rest.substr(start);
            if (e.text.empty()) return fail("text needs words");
            e.kind = Kind::Text;
            script.events.push_back(e);
        } else if (verb == "wheel") {
            if (!point(e.x, e.y)) return fail("wheel needs X Y NOTCHES");
            if (!(in >> e.notches) || !std::isfinite(e.notches) || e.notches == 0.0f ||
                std::fabs(e.notches) > 1000.0f)
                return fail("wheel needs NOTCHES, not 0, at most 1000 either way");
            e.kind = Kind::Wheel;
            script.events.push_back(e);
        } else if (verb == "quit") {
            e.kind = Kind::Quit;
            script.events.push_back(e);
        } else if (verb == "pause" || verb == "resume") {
            e.kind = verb == "pause" ? Kind::Pause : Kind::Resume;
            script.events.push_back(e);
        } else {
            return fail("unknown command '" + verb + "'");
        }
    }
    // Needed because a tap at 1.0 releases at 1.05, after a command at 1.02 on the next line. The
    // sort must be stable: events with equal times, such as the press and the single move of a
    // zero-length drag, have to stay in the order they were written.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    return script;
}

std::optional<InputScript> InputScript::load(const std::filesystem::path& file,
                                             std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error != nullptr) {
            *error = "cannot read " + file.string();
        }
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives an empty string, which parses to a script without events that is
    // finished from the start.
    text << in.rdbuf();
    return parse(text.str(), error);
}

// The cursor does not go back, so a call with an earlier t than before returns nothing new, and a
// late call returns the whole backlog at once.
std::vector<InputScript::Event> InputScript::take(double t) {
    std::vector<Event> due;
    // A small margin so that "1.0" is due on the frame that starts at 60/60 s despite rounding.
    while (next < events.size() && events[next].time <= t + 1e-9) {
        due.push_back(events[next++]);
    }
    return due;
}

}  // namespace tt::platform
