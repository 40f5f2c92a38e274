#pragma once

#include <vector>

namespace tt::platform {

// One key of a curve: the value at a time and the slopes arriving (in) and leaving (out).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// Keyframed float curve evaluated by cubic Hermite interpolation between keys, clamped to the
// first and last value outside the keys' range. An infinite tangent makes a step (the segment
// holds the left key's value). The tube-tilt data and custom eases use it.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line from (t0, v0) to (t1, v1), tangents = its slope.
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    static AnimationCurve constant(float value);
    // Keys with tangents chosen so the curve is smooth (Catmull-Rom like); ends flat.
    static AnimationCurve smooth(const std::vector<std::pair<float, float>>& points);

    // Keys are kept sorted by time; a key at an existing time replaces it.
    void addKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    // 0 for an empty curve.
    float evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace tt::platform
