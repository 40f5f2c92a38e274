/*
 * Stores keys sorted by unique time and interpolates between the two around the requested time.
 * The constructor and the factories all insert through addKey(), which keeps that order for
 * evaluate().
 */
#include "platform/engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace tt::platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& k : keys) addKey(k);
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero; addKey() then keeps only the second point.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::constant(float value) {
    return AnimationCurve({{0.0f, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::smooth(const std::vector<std::pair<float, float>>& points) {
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        float slope = 0.0f;
        // An inner slope joins the two neighbours as given, so points should arrive in time order:
        // (0,0), (1,2), (2,2) gives the middle key slope 1.
        if (i > 0 && i + 1 < points.size()) {
            const auto& a = points[i - 1];
            const auto& b = points[i + 1];
            if (b.first != a.first) slope = (b.second - a.second) / (b.first - a.first);
        }
        keys.push_back({points[i].first, points[i].second, slope, slope});
    }
    return AnimationCurve(std::move(keys));
}

void AnimationCurve::addKey(const Keyframe& key) {
    // A NaN time would break the sorted search. Tangents are not checked, since infinite ones mean
    // steps.
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) return;
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time)
        *it = key;
    else
        keys_.insert(it, key);
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave a time strictly inside the range, so hi has a key before it and dt
    // is positive.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *hi;
    const Keyframe& k0 = *(hi - 1);
    const float dt = k1.time - k0.time;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, hence the factor dt. Halfway, the weights are 0.5,
    // 0.125, 0.5 and -0.125.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace tt::platform
