#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/SameBits.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// One rigid part's pose at a moment of a clip, local to the part's parent.
struct AnimKey {
    float time = 0;          ///< seconds into the clip
    Vector3 euler{};         ///< local Euler angles, degrees
    Vector3 position{};      ///< local position (used when the track moves the part)
};

/// The keys of one part, found by its "/"-separated path below the animator's object.
struct AnimTrack {
    /// The part's path below the animator's object ("ArmL/Hand").
    std::string part;
    bool movesPart = false;  ///< the keys' positions are applied too, not only rotations
    /// Its poses in time order.
    std::vector<AnimKey> keys;
};

/// Something the clip does at a set time: usually a public operation of a behaviour.
struct AnimEvent {
    /// Seconds into the clip.
    float time = 0;
    /// What it does to the animator's object (set by content; clips are shared by every animator
    /// of a kind, so the call finds what it needs on the object it is given).
    std::function<void(GameObject&)> call;
};

/// A clip of poses over time. It plays while its boolean parameter has the wanted value (an empty
/// parameter name plays when no other clip's condition holds).
struct AnimClip {
    /// The clip's name, for the debug view.
    std::string name;
    float length = 1;        ///< seconds; the clip loops
    std::string parameter;   ///< the boolean that selects this clip ("attack"), or empty
    bool whenValue = true;   ///< the value of the parameter that selects it
    /// One track per moving part.
    std::vector<AnimTrack> tracks;
    /// What the clip does at set times, in time order.
    std::vector<AnimEvent> events;
};

/// An animator's clips. A crowd of one kind plays the same clips: content makes them once and every
/// animator of the kind holds the same copy, copied for one of them only when its clips are
/// changed (a thousand soldiers' own copies were megabytes read every frame).
class AnimClips {
public:
    AnimClips() = default;
    /// These clips; copies of this holder share them.
    AnimClips(std::vector<AnimClip> clips) : clips_(std::make_shared<std::vector<AnimClip>>(std::move(clips))) {}
    AnimClips(std::initializer_list<AnimClip> clips) : AnimClips(std::vector<AnimClip>(clips)) {}

    /// The clips, to read.
    const std::vector<AnimClip>& all() const { return clips_ ? *clips_ : none(); }
    size_t size() const { return all().size(); }
    bool empty() const { return all().empty(); }
    const AnimClip& operator[](size_t i) const { return all()[i]; }
    /// A clip to change: the clips become this holder's own first.
    AnimClip& operator[](size_t i) { return edit()[i]; }
    std::vector<AnimClip>::const_iterator begin() const { return all().begin(); }
    std::vector<AnimClip>::const_iterator end() const { return all().end(); }
    /// The clips to change (made this holder's own first); every call counts as a change.
    std::vector<AnimClip>& edit();
    /// Changes with every assignment and edit: what was worked out from the clips holds while it
    /// stays the same.
    uint64_t version() const { return version_; }
    AnimClips(const AnimClips& o) : clips_(o.clips_) {}
    AnimClips& operator=(const AnimClips& o) {
        clips_ = o.clips_;
        version_ = ++changes_;
        return *this;
    }

private:
    static const std::vector<AnimClip>& none();
    std::shared_ptr<std::vector<AnimClip>> clips_;   ///< changed only while this is its one holder
    static inline std::atomic<uint64_t> changes_{0};
    uint64_t version_ = ++changes_;
};

/// Poses rigid parts by clips chosen from named boolean parameters, and calls the clips' events
/// when their times pass. Runs in the late update, after every update has set its parameters.
/// Disabling it freezes the parts in their current pose.
class Animator final : public Behaviour {
    BK_COMPONENT(Animator)
public:
    AnimClips clips;   ///< the first whose condition holds plays
    float blendTime = 0.15f;       ///< seconds to blend from one clip into the next
    float speed = 1;               ///< playback rate

    /// Sets a boolean parameter; an unknown name is created.
    void setBool(const std::string& name, bool value);
    /// A boolean parameter, false when never set.
    bool getBool(const std::string& name) const;
    /// The name of the clip playing, or empty before the first pose.
    const std::string& currentClip() const;
    /// Seconds into the playing clip.
    float clipTime() const { return time_; }

    /// Advances by dt seconds: picks the clip, fires events whose times pass, poses the parts.
    void advance(float dt);

    /// Lists `blendTime`, `speed`, the clip playing and every parameter for scripted runs.
    void inspect(Inspector& in) override;

private:
    void lateUpdate() override;
    int selectClip();
    /// The value of clip's parameter, read through the remembered place of its value.
    bool parameterOf(size_t clip);
    GameObject* part(size_t clip, size_t track);

    /// A track's part as last found, with the path it was found by.
    struct FoundPart {
        std::string path;
        uint64_t at = 0;   ///< the clips' version when the path was last the track's
        Ref<GameObject> object;
        /// The rotation the last Euler angles sampled for it make (a held pose asks the same
        /// every frame).
        Last<Vector3, Quaternion> turn;
        bool setKnown = false;
        Quaternion setFrom{};   ///< the turn last set on the part
        Quaternion set{};       ///< what setting it gave the part (its normalised form)
    };
    /// A clip's parameter as last looked up, and its value's place in bools_ (null while it was
    /// never set). Parameters are never removed, so the place stays good.
    struct FoundParameter {
        std::string name;
        const bool* value = nullptr;
        uint64_t at = 0;   ///< the clips' version when the name was last the clip's
    };
    std::map<std::string, bool> bools_;
    std::vector<FoundParameter> parameters_;      ///< by clip
    std::string lastSetName_;                     ///< the parameter setBool set last
    bool* lastSet_ = nullptr;                     ///< and its value's place
    std::vector<std::vector<FoundPart>> parts_;   ///< by clip and track
    int current_ = -1;
    float time_ = 0, blend_ = 1;
};

/// The pose of a track at a time, interpolated between its keys (held at the ends).
AnimKey sampleTrack(const AnimTrack& track, float time);

}  // namespace bk
