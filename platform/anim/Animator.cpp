/*
 * Turns boolean parameters into poses. In the late update, advance() asks selectClip() for the
 * clip whose condition holds, moves the clock and fires the events it passed, then samples the
 * clip's tracks and writes the results to the parts' transforms, blended while a new clip comes
 * in. Parameters and parts found by name are remembered per clip, and their names are compared
 * again only when the clips' version has moved, so changes to clips must go through
 * AnimClips::edit() or an assignment.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/core/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace bk {

namespace {
const std::string kNone;
}

const std::vector<AnimClip>& AnimClips::none() {
    static const std::vector<AnimClip> empty;
    return empty;
}

std::vector<AnimClip>& AnimClips::edit() {
    // Shared (or not yet made): this holder gets a copy of its own first.
    if (!clips_ || clips_.use_count() > 1) clips_ = std::make_shared<std::vector<AnimClip>>(all());
    // The counter is shared by all holders, so no two changes get the same number. A write through
    // a reference kept from an earlier edit() is not counted and may reach holders copied since;
    // call edit() again for each change.
    version_ = ++changes_;
    return *clips_;
}

AnimKey sampleTrack(const AnimTrack& track, float time) {
    const auto& k = track.keys;
    if (k.empty()) return {};
    if (time <= k.front().time) return k.front();
    for (size_t i = 1; i < k.size(); ++i) {
        if (time <= k[i].time) {
            float span = k[i].time - k[i - 1].time;
            float f = span > 0 ? (time - k[i - 1].time) / span : 1.0f;
            AnimKey out;
            out.time = time;
            // Angles are blended number by number, not along the shortest turn: halfway from 350
            // to 10 degrees is 180, so a short turn across zero needs keys such as 350 and 370.
            out.euler = Vector3::lerp(k[i - 1].euler, k[i].euler, f);
            out.position = Vector3::lerp(k[i - 1].position, k[i].position, f);
            return out;
        }
    }
    return k.back();
}

void Animator::setBool(const std::string& name, bool value) {
    // Behaviours set the same parameter every frame: the place of the last one set is kept.
    if (lastSet_ && lastSetName_ == name) {
        *lastSet_ = value;
        return;
    }
    bool& slot = bools_[name];
    slot = value;
    lastSetName_ = name;
    lastSet_ = &slot;
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

const std::string& Animator::currentClip() const {
    const std::vector<AnimClip>& cs = clips.all();
    return current_ >= 0 && current_ < static_cast<int>(cs.size()) ? cs[static_cast<size_t>(current_)].name : kNone;
}

bool Animator::parameterOf(size_t clip) {
    const std::vector<AnimClip>& cs = clips.all();
    if (parameters_.size() < cs.size()) parameters_.resize(cs.size());
    FoundParameter& f = parameters_[clip];
    // The name is compared again only after the clips changed.
    if (!f.value || (f.at != clips.version() && f.name != cs[clip].parameter)) {
        f.name = cs[clip].parameter;
        auto it = bools_.find(f.name);
        f.value = it == bools_.end() ? nullptr : &it->second;
    }
    f.at = clips.version();
    // A parameter never set reads as false, so a clip with whenValue false can play before
    // setBool() has named it.
    return f.value && *f.value;
}

// List order is priority: the first clip whose condition holds wins, even over an unconditional
// clip listed before it, and the first unconditional clip is used only when no condition holds.
int Animator::selectClip() {
    const std::vector<AnimClip>& cs = clips.all();
    int fallback = -1;
    for (size_t i = 0; i < cs.size(); ++i) {
        if (cs[i].parameter.empty()) {
            if (fallback < 0) fallback = static_cast<int>(i);
        } else if (parameterOf(i) == cs[i].whenValue) {
            return static_cast<int>(i);
        }
    }
    return fallback;
}

GameObject* Animator::part(size_t clip, size_t track) {
    const std::vector<AnimClip>& cs = clips.all();
    if (parts_.size() < cs.size()) parts_.resize(cs.size());
    std::vector<FoundPart>& found = parts_[clip];
    const AnimClip& c = cs[clip];
    if (found.size() < c.tracks.size()) found.resize(c.tracks.size());
    FoundPart& f = found[track];
    const std::string& path = c.tracks[track].part;
    // The path is compared again only after the clips changed.
    if (GameObject* g = f.object.get(); g && (f.at == clips.version() || f.path == path)) {
        f.at = clips.version();
        return g;
    }
    GameObject* g = path.empty() ? &gameObject() : gameObject().find(path);
    f.path = path;
    f.at = clips.version();
    f.object = g;
    return g;
}

void Animator::advance(float dt) {
    int next = selectClip();
    if (next < 0) return;
    if (next != current_) {
        // A new clip starts from its beginning and blends in from the pose the parts hold.
        bool first = current_ < 0;
        current_ = next;
        time_ = 0;
        blend_ = first || blendTime <= 0 ? 1.0f : 0.0f;
    } else {
        float length = clips.all()[static_cast<size_t>(current_)].length;
        float before = time_;
        time_ += dt * speed;
        // Events whose times were passed, also across the loop's end.
        const int playing = current_;
        // A called event may change the clips or advance this animator, so the clip is looked up
        // again at each step and the loop ends once another clip plays.
        for (size_t i = 0; i < clips.all()[static_cast<size_t>(playing)].events.size() && current_ == playing; ++i) {
            const AnimEvent& e = clips.all()[static_cast<size_t>(playing)].events[i];
            // With length 1 and a step from 0.9 to 1.1, an event at 0.95 passes the first test and
            // one at 0.05 the second, as 1.05. An event at 0 fires when the clip loops, not when
            // it starts.
            bool passed = (e.time > before && e.time <= time_) ||
                          (time_ >= length && e.time + length > before && e.time + length <= time_);
            if (passed && e.call) e.call(gameObject());
        }
        if (length > 0 && time_ >= length) time_ = std::fmod(time_, length);
        if (blendTime > 0) blend_ = std::min(1.0f, blend_ + dt * speed / blendTime);
    }
    const AnimClip& clip = clips.all()[static_cast<size_t>(current_)];
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimTrack& track = clip.tracks[i];
        GameObject* g = part(static_cast<size_t>(current_), i);
        if (!g) continue;
        AnimKey k = sampleTrack(track, time_);
        Transform& t = g->transform();
        FoundPart& f = parts_[static_cast<size_t>(current_)][i];
        const Quaternion turn = f.turn(k.euler, [](Vector3 e) { return Quaternion::euler(e); });
        if (blend_ < 1) {
            // The blend starts from the pose held now, not the one held at the switch, so it
            // closes in faster than blend_ grows. With blendTime 0.15 and steps of 0.05, blend_
            // goes 0, 1/3, 2/3, 1, leaving all, 2/3, 2/9 and none of the way to a still pose.
            t.setLocalRotation(Quaternion::slerp(t.localRotation(), turn, blend_));
        } else if (!f.setKnown || !sameBits(turn, f.setFrom) || !sameBits(t.localRotation(), f.set)) {
            // Setting a turn again on a part that holds what it gave last time changes nothing.
            t.setLocalRotation(turn);
            f.setFrom = turn;
            f.set = t.localRotation();
            f.setKnown = true;
        }
        if (track.movesPart)
            t.setLocalPosition(blend_ >= 1 ? k.position : Vector3::lerp(t.localPosition(), k.position, blend_));
    }
}

void Animator::lateUpdate() { advance(time().deltaTime()); }

void Animator::inspect(Inspector& in) {
    in.field("blendTime", blendTime);
    in.field("speed", speed);
    in.computed("clip", [this] { return currentClip(); });
    for (auto& [name, value] : bools_) in.field(name, value);
}

}  // namespace bk
