#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/anim/SkeletonData.h"
#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/ui/UiEvent.h"

namespace tt::platform {

// Plays the clips of a SkeletonData on the nodes under its own node, on numbered tracks
// (a higher track is applied after a lower one, so it wins where both animate a value).
// setAnimation replaces what a track plays; addAnimation queues a clip after the current one.
// The setup pose is the nodes' transforms and colours when the data is set; setToSetupPose
// (the "reset") puts them back. Advances by scaled time unless unscaledTime.
class SkeletonAnimation : public ClonableComponent<SkeletonAnimation> {
public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& o)
        : ClonableComponent(o),
          timeScale(o.timeScale),
          unscaledTime(o.unscaledTime),
          data_(o.data_),
          skin_(o.skin_) {}

    UiEvent<const AnimationEventKey&> onEvent;
    // Clip name, when a non-looping clip ends or a looping one wraps.
    UiEvent<const std::string&> onComplete;
    UiEvent<const std::string&> onStart;

    float timeScale = 1.0f;
    bool unscaledTime = false;

    // Clears the tracks, puts back the old setup pose, then records the new one.
    void setData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }
    // "Re-initialise": clear every track and return to the setup pose.
    void initialize();

    // False (and nothing changes) for a name the data lacks.
    bool setAnimation(int track, std::string_view name, bool loop);
    // Starts after the current clip of the track ends (or at once on an empty track), plus delay.
    bool addAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    void clearTrack(int track);
    void clearTracks();
    void setToSetupPose();

    bool setSkin(std::string_view name);
    const std::string& skin() const { return skin_; }

    // Name of the clip the track plays, empty when none.
    std::string currentAnimation(int track = 0) const;
    float trackTime(int track = 0) const;
    bool isComplete(int track = 0) const;

    // One step of the playhead (update() calls it with the frame's delta).
    void advance(float seconds);

protected:
    void awake() override;
    void update() override;

private:
    struct Entry {
        const AnimationClip* clip = nullptr;
        bool loop = false;
        float time = 0.0f;
        float lastTime = -1.0f;  // events up to here have fired
        float delay = 0.0f;      // for queued entries
        bool complete = false;
        std::uint64_t serial = 0;  // which start of a clip this is
    };
    struct Track {
        std::optional<Entry> current;
        std::vector<Entry> queue;
    };
    struct Pose {
        std::string path;
        NodeHandle node;
        Vec3 position;
        float rotation = 0.0f;
        Vec3 scale{1, 1, 1};
        bool active = true;
        bool hasColour = false;
        Colour colour;
    };

    Track& track(int index) { return tracks_[index]; }
    const Track* findTrack(int index) const;
    // The entry playing on the track if it is still the one started as `serial`.
    Entry* live(int index, std::uint64_t serial);
    void begin(int index, Entry e);
    Node* resolve(const std::string& path);
    void capturePose();
    void apply(const Entry& e);
    // Fires the events in (from, to]; false when a listener replaced the entry.
    bool fireEvents(int index, std::uint64_t serial, float from, float to);
    void applySkin();

    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
    std::map<int, Track> tracks_;  // node-stable: listeners may add tracks mid-advance
    std::uint64_t serial_ = 0;
    bool advancing_ = false;
    std::vector<Pose> pose_;
    bool poseCaptured_ = false;
};

}  // namespace tt::platform
