#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/tween/AnimationCurve.h"

namespace tt::platform {

// What a timeline drives on its node.
enum class AnimProperty {
    PositionX,
    PositionY,
    Rotation,
    ScaleX,
    ScaleY,
    ColourR,
    ColourG,
    ColourB,
    Alpha,
    Active
};

// One animated value: a node (path relative to the animated node, "" = itself), a property
// and a curve over the clip's time in seconds. Active switches the node on while the curve
// is at 0.5 or more.
struct AnimationTimeline {
    std::string path;
    AnimProperty property = AnimProperty::PositionX;
    AnimationCurve curve;
};

// A named moment of a clip, passed to the listeners when the playhead crosses it.
struct AnimationEventKey {
    float time = 0.0f;
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

struct AnimationClip {
    std::string name;
    float duration = 0.0f;  // 0: the last key of any timeline or event
    std::vector<AnimationTimeline> timelines;
    std::vector<AnimationEventKey> events;

    float length() const;
};

// The stand-in for a skeletal animation asset: named clips, and skins (each a set of node
// paths shown while that skin is on; nodes named by any skin are hidden otherwise).
// Shared, read-only, between every animated node that uses it.
struct SkeletonData {
    std::vector<AnimationClip> clips;
    std::map<std::string, std::vector<std::string>, std::less<>> skins;

    const AnimationClip* find(std::string_view name) const;

    // From JSON text:
    // {"clips":[{"name":"animation","duration":1,
    //            "timelines":[{"path":"Lid","property":"rotation","keys":[[0,0],[0.5,90,0,0]]}],
    //            "events":[{"time":0.5,"name":"pop","int":1,"float":0.5,"string":"x"}]}],
    //  "skins":{"gold":["Crown"]}}
    // A key is [time, value] (smooth tangents) or [time, value, inTangent, outTangent].
    // Unknown properties and malformed parts are skipped; nullopt when the text is not JSON
    // or has no clip, with the reason in *error.
    static std::optional<SkeletonData> fromJson(std::string_view text,
                                                std::string* error = nullptr);
};

}  // namespace tt::platform
