#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/openal/AlStream.h"
#include "platform/core/Quaternion.h"

namespace bk {

class Log;
class Scene;

/// Plays the scene's audio sources on OpenAL: each source's main clip (decoded clips from one
/// buffer, music streamed from its file) and its one-shots, with volume, pitch and loop kept in
/// step every frame. Without a sound device it says so once and stays silent.
class AlAudio {
public:
    /// Silent until open(); `log` takes its info and warning lines.
    explicit AlAudio(Log& log) : log_(log) {}
    /// Frees every source and buffer and closes the device.
    ~AlAudio();
    AlAudio(const AlAudio&) = delete;
    AlAudio& operator=(const AlAudio&) = delete;

    /// Opens the default device; false (after one info line) when there is none.
    bool open();
    /// Whether a sound device is open.
    bool active() const { return context_ != nullptr; }
    /// Mirrors every audio source of the scene; the listener stands at the given pose.
    void sync(const Scene& scene, Vector3 listenerPos, Quaternion listenerRot);
    /// OpenAL sources in use (main clips and one-shots).
    int voicesInUse() const;
    /// The source's main clip is sounding on its OpenAL source.
    bool mainSounding(const AudioSource& s) const;
    /// The OpenAL source of the source's main clip (0 when it has none), to read back what it was told.
    ALuint mainSourceOf(const AudioSource& s) const {
        auto it = voices_.find(&s);
        return it == voices_.end() ? 0 : it->second.main;
    }
    /// How many of the source's one-shots are sounding.
    int oneShotsSounding(const AudioSource& s) const;

private:
    struct Voice {
        ALuint main = 0;
        bool started = false;
        uint32_t serial = 0;
        std::unique_ptr<AlStream> stream;
        std::map<uint32_t, ALuint> shots;   ///< one-shot id → source (0 once it finished)
    };
    ALuint buffer(const ClipPtr& clip);
    ALuint acquire();
    void release(ALuint s);
    void startMain(Voice& v, const AudioSource& s);
    /// Readies a source for a clip from one buffer (`monoBuffer`: a mono one) or a stream, before
    /// the buffer or stream goes on it (see Placed::unpanned).
    void prepare(ALuint src, const AudioSource& s, bool monoBuffer);
    void place(ALuint src, const AudioSource& s, Vector3 pos, float gain);
    /// Sets whether the source loops, unless it already does as asked.
    void setLooping(ALuint src, bool loop);
    void releaseVoice(Voice& v);

    /// What a source was last told, so that each frame only hands OpenAL the changes: a browser's
    /// OpenAL works out the source's place in space again on every call that touches it.
    struct Placed {
        float gain = -1, pitch = -1, referenceDistance = -1;
        int relative = -1, looping = -1, spatialize = -1;
        float pos[3] = {0, 0, 0};
        bool posSet = false;
        bool mono = false;   ///< it plays a mono clip from one buffer
    };
    /// The listener as last set (`set` false before the first frame).
    struct Listener {
        float pos[3] = {0, 0, 0}, orient[6] = {0, 0, 0, 0, 0, 0};
        bool set = false;
    };

    Log& log_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::unordered_map<const AudioSource*, Voice> voices_;
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint id = 0;
    };
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    std::vector<ALuint> free_;
    std::unordered_map<ALuint, Placed> placed_;   ///< sources in use → what they were last told
    Listener listener_;
    int allocated_ = 0;
    int frames_ = 0;
};

}  // namespace bk
