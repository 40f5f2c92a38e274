#pragma once

// The game's mixer: exposed volume parameters in decibels ("Music", "Sound") and snapshots
// (named sets of parameter values) it can move to over time. The two group parameters drive
// the engine's players; other parameters are kept for layouts that read them.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tt::platform {
class AudioSystem;
}

namespace tt::device {

struct AudioMixerSnapshot {
    std::string name;
    std::map<std::string, float, std::less<>> values;  // parameter -> decibels
};

class AudioMixer {
public:
    static constexpr std::string_view kMusic = "Music";
    static constexpr std::string_view kSound = "Sound";
    static constexpr float kSilentDb = -60.0f;

    // output may be null (nothing is heard; values are still kept).
    explicit AudioMixer(platform::AudioSystem* output);

    // False for a parameter the mixer does not expose or a value that is not a number.
    bool SetFloat(std::string_view name, float db);
    std::optional<float> GetFloat(std::string_view name) const;

    // Moves every parameter of the snapshot towards its value over seconds (at once for 0).
    // A new transition replaces the running one; the id tells its starter whether it still runs.
    int TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);
    int transitionId() const { return transition ? lastTransition : 0; }
    // Advances a running transition.
    void advance(float seconds);
    bool transitioning() const { return transition.has_value(); }
    // Ends a running transition at its target.
    void finishTransition();

private:
    void apply(std::string_view name, float db);

    struct Transition {
        std::map<std::string, float, std::less<>> from;
        std::map<std::string, float, std::less<>> to;
        float duration = 0.0f;
        float elapsed = 0.0f;
    };

    platform::AudioSystem* output;
    std::map<std::string, float, std::less<>> parameters;
    std::optional<Transition> transition;
    int lastTransition = 0;
};

}  // namespace tt::device
