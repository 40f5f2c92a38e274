/*
 * Writes keyframed clips onto node transforms, visibility and colours. Rest values of the nodes
 * that the data names are recorded, so a reset can restore them, and the skin's visibility is laid
 * over them. advance() walks the tracks in ascending index order, starting queued clips, writing
 * the pose and then calling listeners. Listeners may change tracks or data from inside a callback,
 * so a started clip carries a serial number, and code that runs after a callback finds the entry
 * again through live() before using it.
 */
#include "platform/engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Tintable.h"
#include "platform/engine/time/Time.h"

namespace tt::platform {

namespace {

Tintable* tintOf(Node& n) {
    for (std::size_t i = 0; i < n.componentCount(); ++i)
        if (auto* t = dynamic_cast<Tintable*>(n.component(i))) return t;
    return nullptr;
}

}  // namespace

// Covers a copied component: the copy constructor carries over the data and skin but no recorded
// pose, so the copy records its own nodes here. If setData() has already recorded a pose, nothing
// is done.
void SkeletonAnimation::awake() {
    if (data_ && !poseCaptured_) {
        capturePose();
        applySkin();
    }
}

void SkeletonAnimation::update() {
    advance(unscaledTime ? time().unscaledDeltaTime() : time().deltaTime());
}

void SkeletonAnimation::setData(std::shared_ptr<const SkeletonData> data) {
    // Track entries hold raw pointers into the old data's clips, so they go before data_ is
    // replaced.
    clearTracks();
    // Puts the old rest values back first; otherwise the capture below would record a half-played
    // animation as the new setup pose.
    if (poseCaptured_) setToSetupPose();
    data_ = std::move(data);
    poseCaptured_ = false;
    pose_.clear();
    if (data_) {
        capturePose();
        applySkin();
    }
}

void SkeletonAnimation::initialize() {
    clearTracks();
    setToSetupPose();
}

Node* SkeletonAnimation::resolve(const std::string& path) {
    return path.empty() ? &node() : node().find(path);
}

// Collects paths in a set, so a node driven by several timelines is recorded once. Skin nodes are
// included because applySkin() switches them on and off. Paths that find no node are left out and
// so are not restored later.
void SkeletonAnimation::capturePose() {
    pose_.clear();
    poseCaptured_ = true;
    if (!data_) return;
    std::set<std::string> paths;
    for (const auto& c : data_->clips)
        for (const auto& t : c.timelines) paths.insert(t.path);
    for (const auto& [skin, list] : data_->skins)
        for (const auto& p : list) paths.insert(p);
    for (const std::string& p : paths) {
        Node* n = resolve(p);
        if (!n) continue;
        Pose pose;
        pose.path = p;
        pose.node = n->handle();
        pose.position = n->localPosition();
        pose.rotation = n->localRotation();
        pose.scale = n->localScale();
        pose.active = n->activeSelf();
        if (Tintable* t = tintOf(*n)) {
            pose.hasColour = true;
            pose.colour = t->colour();
        }
        pose_.push_back(std::move(pose));
    }
}

void SkeletonAnimation::setToSetupPose() {
    for (const Pose& p : pose_) {
        // The handle gives null once the node is gone, and that pose is then skipped.
        Node* n = p.node.get();
        if (!n) continue;
        n->setLocalPosition(p.position);
        n->setLocalRotation(p.rotation);
        n->setLocalScale(p.scale);
        n->setActive(p.active);
        if (p.hasColour)
            if (Tintable* t = tintOf(*n)) t->setColour(p.colour);
    }
    // Must come last: the loop has just restored the recorded active flags, which may differ from
    // what the current skin shows.
    applySkin();
}

bool SkeletonAnimation::setSkin(std::string_view name) {
    // An empty name is accepted even when the data has no such skin; applySkin() then finds
    // nothing to show and hides the nodes that skins name.
    if (!data_ || (!name.empty() && data_->skins.find(name) == data_->skins.end())) return false;
    skin_ = std::string(name);
    applySkin();
    return true;
}

void SkeletonAnimation::applySkin() {
    if (!data_ || data_->skins.empty()) return;
    std::set<std::string> shown;
    if (auto it = data_->skins.find(skin_); it != data_->skins.end())
        shown.insert(it->second.begin(), it->second.end());
    // Visits the nodes of all skins but tests against the chosen set, so a shared node stays on.
    // With gold = Crown, Belt and silver = Belt, choosing silver hides Crown and keeps Belt.
    for (const auto& [name, paths] : data_->skins)
        for (const std::string& p : paths)
            if (Node* n = resolve(p)) n->setActive(shown.count(p) > 0);
}

const SkeletonAnimation::Track* SkeletonAnimation::findTrack(int index) const {
    auto it = tracks_.find(index);
    return it == tracks_.end() ? nullptr : &it->second;
}

// The pointer goes stale when the track's entry is reset or the track is erased, so call this
// again after each listener call instead of keeping the result.
SkeletonAnimation::Entry* SkeletonAnimation::live(int index, std::uint64_t serial) {
    auto it = tracks_.find(index);
    if (it == tracks_.end() || !it->second.current || it->second.current->serial != serial)
        return nullptr;
    return &*it->second.current;
}

void SkeletonAnimation::begin(int index, Entry e) {
    e.serial = ++serial_;
    e.delay = 0.0f;
    e.time = 0.0f;
    e.lastTime = -1.0f;
    e.complete = false;
    const std::uint64_t serial = e.serial;
    // Copied because an onStart listener may replace the data that owns the clip.
    const std::string name = e.clip->name;
    track(index).current = e;
    // The first pose is written before onStart, so listeners already see the nodes at time 0.
    apply(*track(index).current);
    onStart.invoke(name);
    // Events at time 0 fire at once.
    if (live(index, serial)) fireEvents(index, serial, -1.0f, 0.0f);
}

bool SkeletonAnimation::setAnimation(int index, std::string_view name, bool loop) {
    const AnimationClip* clip = data_ ? data_->find(name) : nullptr;
    if (!clip) return false;
    // Has to precede begin(), which writes the clip's first pose over the rest values.
    if (!poseCaptured_) capturePose();
    track(index).queue.clear();
    begin(index, Entry{clip, loop});
    return true;
}

bool SkeletonAnimation::addAnimation(int index, std::string_view name, bool loop, float delay) {
    const AnimationClip* clip = data_ ? data_->find(name) : nullptr;
    if (!clip) return false;
    Track& t = track(index);
    // An idle track with no delay starts at once. A track holding a finished clip still takes the
    // queue path, and the next advance() swaps the clips.
    if (!t.current && t.queue.empty() && delay <= 0.0f) return setAnimation(index, name, loop);
    Entry e{clip, loop};
    e.delay = std::max(0.0f, delay);
    t.queue.push_back(e);
    return true;
}

void SkeletonAnimation::clearTrack(int index) {
    if (auto it = tracks_.find(index); it != tracks_.end()) {
        it->second.current.reset();
        it->second.queue.clear();
    }
}

void SkeletonAnimation::clearTracks() {
    // Emptied, not erased, while advancing: the advance loop holds references into the map.
    for (auto& [index, t] : tracks_) {
        t.current.reset();
        t.queue.clear();
    }
    if (!advancing_) tracks_.clear();
}

std::string SkeletonAnimation::currentAnimation(int index) const {
    const Track* t = findTrack(index);
    return t && t->current ? t->current->clip->name : std::string();
}

float SkeletonAnimation::trackTime(int index) const {
    const Track* t = findTrack(index);
    return t && t->current ? t->current->time : 0.0f;
}

// A track without a current clip counts as complete, even while a queued clip is waiting out its
// delay.
bool SkeletonAnimation::isComplete(int index) const {
    const Track* t = findTrack(index);
    return !t || !t->current || t->current->complete;
}

void SkeletonAnimation::apply(const Entry& e) {
    if (!e.clip) return;
    for (const AnimationTimeline& line : e.clip->timelines) {
        Node* n = resolve(line.path);
        if (!n) continue;
        const float v = line.curve.evaluate(e.time);
        // Position and scale are read afresh for each timeline, so an x timeline keeps the y that
        // an earlier one has just written.
        Vec3 p = n->localPosition();
        Vec3 s = n->localScale();
        switch (line.property) {
        case AnimProperty::PositionX:
            p.x = v;
            n->setLocalPosition(p);
            break;
        case AnimProperty::PositionY:
            p.y = v;
            n->setLocalPosition(p);
            break;
        case AnimProperty::Rotation:
            n->setLocalRotation(v);
            break;
        case AnimProperty::ScaleX:
            s.x = v;
            n->setLocalScale(s);
            break;
        case AnimProperty::ScaleY:
            s.y = v;
            n->setLocalScale(s);
            break;
        case AnimProperty::Active:
            n->setActive(v >= 0.5f);
            break;
        case AnimProperty::ColourR:
        case AnimProperty::ColourG:
        case AnimProperty::ColourB:
        case AnimProperty::Alpha:
            if (Tintable* t = tintOf(*n)) {
                Colour c = t->colour();
                float& ch = line.property == AnimProperty::ColourR   ? c.r
                            : line.property == AnimProperty::ColourG ? c.g
                            : line.property == AnimProperty::ColourB ? c.b
                                                                     : c.a;
                ch = v;
                t->setColour(c);
            }
            break;
        }
    }
}

bool SkeletonAnimation::fireEvents(int index, std::uint64_t serial, float from, float to) {
    Entry* e = live(index, serial);
    if (!e) return false;
    // The clip stays alive: advance() holds the data.
    const AnimationClip* clip = e->clip;
    for (const AnimationEventKey& k : clip->events) {
        // The start is excluded and the end included, so a key on a step boundary fires once: a
        // key at 0.5 fires in the step 0.4 to 0.5 and not in 0.5 to 0.6.
        if (k.time <= from || k.time > to) continue;
        onEvent.invoke(k);
        if (!live(index, serial)) return false;
    }
    // Looked up again because a listener may have touched the track; the check after each call
    // guarantees that the entry is still there.
    live(index, serial)->lastTime = to;
    return true;
}

void SkeletonAnimation::advance(float seconds) {
    // A listener that calls advance() is ignored here, which keeps the loop below from being
    // re-entered.
    if (!std::isfinite(seconds) || seconds <= 0.0f || advancing_) return;
    const float dt = seconds * std::max(0.0f, timeScale);
    // Keeps the clips alive until the end of the step if a listener calls setData().
    const std::shared_ptr<const SkeletonData> hold = data_;
    advancing_ = true;
    // Indices are copied first, so a track that a listener adds is not advanced until the next
    // step.
    std::vector<int> order;
    for (const auto& [index, t] : tracks_) order.push_back(index);
    for (const int index : order) {
        float left = dt;
        // One step can pass through several clips. The cap of 16 passes per track stops endless
        // chains of very short clips; time left after that is dropped.
        for (int guard = 0; guard < 16 && left > 0.0f; ++guard) {
            Track& t = track(index);
            if (!t.current) {
                if (t.queue.empty()) break;
                Entry& next = t.queue.front();
                // The delay runs down only while the track is empty. With 0.3 to wait and 0.1
                // left, 0.2 remains for later steps; with 0.1 to wait and 0.3 left, the clip
                // starts and gets the other 0.2.
                if (next.delay > left) {
                    next.delay -= left;
                    break;
                }
                left -= next.delay;
                // Copied out because erasing the queue's front invalidates the reference.
                const Entry e = next;
                t.queue.erase(t.queue.begin());
                begin(index, e);
                continue;
            }
            Entry& e = *t.current;
            if (e.complete) {
                // Held on its last pose until a queued clip takes over.
                if (t.queue.empty()) break;
                t.current.reset();
                continue;
            }
            const std::uint64_t serial = e.serial;
            const AnimationClip* clip = e.clip;
            const std::string name = clip->name;
            const float length = clip->length();
            const float after = e.time + left;
            // Assumes that the clip uses up the step; the end-of-clip path below puts the surplus
            // back.
            left = 0.0f;
            if (length <= 0.0f || after < length) {
                e.time = length <= 0.0f ? 0.0f : after;
                apply(e);
                if (length <= 0.0f) {
                    // A clip without length finishes at once, even when started as looping. Its
                    // events at time 0 have already fired in begin().
                    e.complete = true;
                    onComplete.invoke(name);
                } else {
                    fireEvents(index, serial, e.lastTime, after);
                }
                continue;
            }
            // The clip reaches its end within this step.
            e.time = length;
            apply(e);
            // The listener replaced or cleared the entry. No time is left, so a replacement starts
            // moving in the next step.
            if (!fireEvents(index, serial, e.lastTime, length)) continue;
            // At time 0.9 of a 1 second clip, a step of 0.25 leaves 0.15 for the next loop or the
            // queued clip.
            left = after - length;
            if (Entry* now = live(index, serial)) {
                // A queued clip ends the looping: the current round plays out, then the entry is
                // marked complete and the next pass removes it.
                if (now->loop && track(index).queue.empty()) {
                    now->time = 0.0f;
                    now->lastTime = -1.0f;
                    // Loops shorter than a frame go round without spinning.
                    left = std::fmod(left, length);
                } else {
                    now->complete = true;
                }
            }
            onComplete.invoke(name);
            // Checked again after onComplete. A wrapped loop shows its first pose and fires its
            // events at time 0, while a clip started by the listener receives the leftover time in
            // the next pass.
            if (Entry* now = live(index, serial); now && !now->complete) {
                apply(*now);
                fireEvents(index, serial, -1.0f, 0.0f);
            }
        }
    }
    advancing_ = false;
    // Tracks emptied by listeners are dropped now.
    std::erase_if(tracks_,
                  [](const auto& kv) { return !kv.second.current && kv.second.queue.empty(); });
}

}  // namespace tt::platform
