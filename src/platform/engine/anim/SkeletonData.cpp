/*
 * Turns JSON text into clips and skins, and answers lookups by clip name and length. Parsing is
 * lenient: a malformed clip, timeline, key or event is dropped and the rest is kept, and only text
 * that is not a JSON object or yields no clip fails as a whole. Types are checked before values
 * are read, so bad input leads to a skip or nullopt rather than an exception from the JSON
 * library.
 */
#include "platform/engine/anim/SkeletonData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace tt::platform {

// A positive duration wins even over later keys, which playback then does not reach. Otherwise the
// latest key or event decides: curves ending at 0.8 and an event at 1.2 give 1.2. With neither,
// the result is 0, and the player completes such a clip at once.
float AnimationClip::length() const {
    if (duration > 0.0f) return duration;
    float end = 0.0f;
    for (const auto& t : timelines)
        if (!t.curve.empty()) end = std::max(end, t.curve.keys().back().time);
    for (const auto& e : events) end = std::max(end, e.time);
    return end;
}

// The first of several clips with the same name wins. The pointer refers into the clips vector, so
// it is valid only while this data lives and the vector is unchanged.
const AnimationClip* SkeletonData::find(std::string_view name) const {
    for (const auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

namespace {

std::optional<AnimProperty> propertyFrom(const std::string& s) {
    static const std::pair<const char*, AnimProperty> kNames[] = {
        {"x", AnimProperty::PositionX},       {"y", AnimProperty::PositionY},
        {"rotation", AnimProperty::Rotation}, {"scaleX", AnimProperty::ScaleX},
        {"scaleY", AnimProperty::ScaleY},     {"r", AnimProperty::ColourR},
        {"g", AnimProperty::ColourG},         {"b", AnimProperty::ColourB},
        {"alpha", AnimProperty::Alpha},       {"active", AnimProperty::Active},
    };
    for (const auto& [name, p] : kNames)
        if (s == name) return p;
    return std::nullopt;
}

AnimationCurve curveFrom(const nlohmann::json& keys) {
    std::vector<std::pair<float, float>> smooth;
    std::vector<Keyframe> explicitKeys;
    for (const auto& k : keys) {
        if (!k.is_array() || k.size() < 2 || !k[0].is_number() || !k[1].is_number()) continue;
        const float t = k[0].get<float>(), v = k[1].get<float>();
        // Both tangents must be numbers. A key with three elements, or with a tangent of another
        // type, falls back to a smooth key.
        if (k.size() >= 4 && k[2].is_number() && k[3].is_number())
            explicitKeys.push_back({t, v, k[2].get<float>(), k[3].get<float>()});
        else
            smooth.emplace_back(t, v);
    }
    if (!explicitKeys.empty() && smooth.empty()) return AnimationCurve(std::move(explicitKeys));
    // Pairs sort by time, then by value for equal times, so smooth keys may be listed in any
    // order.
    std::sort(smooth.begin(), smooth.end());
    AnimationCurve c = AnimationCurve::smooth(smooth);
    // In a mixed list the smooth curve is built from the smooth keys alone, and the keys with
    // their own tangents are added afterwards.
    for (const Keyframe& k : explicitKeys) c.addKey(k);
    return c;
}

}  // namespace

std::optional<SkeletonData> SkeletonData::fromJson(std::string_view text, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<SkeletonData> {
        if (error) *error = why;
        return std::nullopt;
    };
    // With exceptions turned off, a syntax error yields a discarded value, which the next line
    // tests.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    SkeletonData data;
    if (auto it = doc.find("clips"); it != doc.end() && it->is_array()) {
        for (const auto& c : *it) {
            if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) continue;
            AnimationClip clip;
            clip.name = c["name"].get<std::string>();
            if (c.contains("duration") && c["duration"].is_number())
                clip.duration = std::max(0.0f, c["duration"].get<float>());
            if (auto tl = c.find("timelines"); tl != c.end() && tl->is_array())
                for (const auto& t : *tl) {
                    if (!t.is_object() || !t.contains("property") || !t["property"].is_string())
                        continue;
                    const auto prop = propertyFrom(t["property"].get<std::string>());
                    // An unknown property name drops this timeline only; the clip keeps its
                    // others.
                    if (!prop || !t.contains("keys") || !t["keys"].is_array()) continue;
                    AnimationTimeline line;
                    line.path = t.contains("path") && t["path"].is_string()
                                    ? t["path"].get<std::string>()
                                    : "";
                    line.property = *prop;
                    line.curve = curveFrom(t["keys"]);
                    // A timeline whose keys were all malformed is dropped here, so playback does
                    // not write values from an empty curve.
                    if (!line.curve.empty()) clip.timelines.push_back(std::move(line));
                }
            if (auto ev = c.find("events"); ev != c.end() && ev->is_array())
                for (const auto& e : *ev) {
                    if (!e.is_object() || !e.contains("time") || !e["time"].is_number() ||
                        !e.contains("name") || !e["name"].is_string())
                        continue;
                    AnimationEventKey key;
                    key.time = e["time"].get<float>();
                    key.name = e["name"].get<std::string>();
                    // Needs a JSON integer: 1.0 counts as a float and leaves intValue at 0.
                    if (e.contains("int") && e["int"].is_number_integer())
                        key.intValue = e["int"].get<int>();
                    if (e.contains("float") && e["float"].is_number())
                        key.floatValue = e["float"].get<float>();
                    if (e.contains("string") && e["string"].is_string())
                        key.stringValue = e["string"].get<std::string>();
                    clip.events.push_back(std::move(key));
                }
            // fireEvents() walks this list front to back, so sorting makes events fire in time
            // order within a step. The sort is not stable, so events with equal times have no
            // guaranteed order.
            std::sort(clip.events.begin(), clip.events.end(),
                      [](const AnimationEventKey& a, const AnimationEventKey& b) {
                          return a.time < b.time;
                      });
            data.clips.push_back(std::move(clip));
        }
    }
    // A clip with a name but no usable timelines or events still counts as a clip.
    if (data.clips.empty()) return fail("no clip");
    if (auto sk = doc.find("skins"); sk != doc.end() && sk->is_object())
        for (const auto& [name, paths] : sk->items()) {
            if (!paths.is_array()) continue;
            // The entry is created before its paths are read, so a skin with an empty list exists
            // too. Choosing it hides the nodes that the other skins name.
            auto& list = data.skins[name];
            for (const auto& p : paths)
                if (p.is_string()) list.push_back(p.get<std::string>());
        }
    return data;
}

}  // namespace tt::platform
