#pragma once
#include <functional>
#include <map>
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
    /// What it does (set by content).
    std::function<void()> call;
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

/// Poses rigid parts by clips chosen from named boolean parameters, and calls the clips' events
/// when their times pass. Runs in the late update, after every update has set its parameters.
/// Disabling it freezes the parts in their current pose.
class Animator final : public Behaviour {
    BK_COMPONENT(Animator)
public:
    std::vector<AnimClip> clips;   ///< the first whose condition holds plays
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
