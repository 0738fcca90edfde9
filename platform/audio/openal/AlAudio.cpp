#include "platform/audio/openal/AlAudio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#include "platform/audio/openal/AlStream.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace bk {

namespace {
constexpr int kMaxSources = 200;
#ifdef __EMSCRIPTEN__
// The browser's OpenAL sends a mono source through a Web Audio panner, which it places again
// whenever the listener moves or turns: every frame for a sound heard alike anywhere (it sits on
// the listener), of which a fight has dozens. Such a sound goes straight to the mix instead, at
// the panner's level: an equal-power panner halves the power of a sound straight ahead into each
// ear (cos 45 degrees), and one on the listener is at no distance, so nothing else changes.
constexpr bool kUnpanFlatMono = true;
constexpr ALenum kSpatialize = 0x1214;   // AL_SOURCE_SPATIALIZE_SOFT
constexpr ALint kSpatializeAuto = 2;     // AL_AUTO_SOFT: mono sources are placed, stereo ones not
constexpr float kCentredPan = 0.70710678f;
#else
constexpr bool kUnpanFlatMono = false;
constexpr ALenum kSpatialize = 0;
constexpr ALint kSpatializeAuto = 0;
constexpr float kCentredPan = 1;
#endif
/// Sets a source's float, unless it already holds exactly that.
void sourcef(ALuint src, ALenum what, float value, float& last) {
    if (value == last) return;
    alSourcef(src, what, value);
    last = value;
}

/// Sets a source's integer, unless it already holds it.
void sourcei(ALuint src, ALenum what, int value, int& last) {
    if (value == last) return;
    alSourcei(src, what, value);
    last = value;
}
}  // namespace

// Streams, sources and buffers must go while the context is still current. releaseVoice() hands
// its sources to free_, so that list then holds every source made. Buffers go last because OpenAL
// refuses to delete one still attached to a source.
AlAudio::~AlAudio() {
    if (!context_) return;
    for (auto& [s, v] : voices_) releaseVoice(v);
    voices_.clear();
    for (ALuint s : free_) alDeleteSources(1, &s);
    for (auto& [c, b] : buffers_) alDeleteBuffers(1, &b.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

bool AlAudio::open() {
    // The sound libraries print their own complaints when there is no card; the player gets
    // our one line instead.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Flushing first keeps text already buffered from ending up in /dev/null. The saved descriptor
    // puts stderr back whether or not a device was found.
    std::fflush(stderr);
    int saved = dup(2), quiet = ::open("/dev/null", O_WRONLY);
    if (saved >= 0 && quiet >= 0) dup2(quiet, 2);
    device_ = alcOpenDevice(nullptr);
    if (saved >= 0 && quiet >= 0) dup2(saved, 2);
    if (saved >= 0) close(saved);
    if (quiet >= 0) close(quiet);
    if (!device_) {
        log_.info("no sound device could be opened; the game runs silent");
        return false;
    }
    context_ = alcCreateContext(device_, nullptr);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        log_.info("the sound device could not be started; the game runs silent");
        if (context_) alcDestroyContext(context_);
        // With a null context, sync() and the destructor return at once.
        context_ = nullptr;
        alcCloseDevice(device_);
        device_ = nullptr;
        return false;
    }
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return true;
}

int AlAudio::voicesInUse() const { return allocated_ - static_cast<int>(free_.size()); }

bool AlAudio::mainSounding(const AudioSource& s) const {
    auto it = voices_.find(&s);
    if (it == voices_.end() || !it->second.main) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(it->second.main, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

int AlAudio::oneShotsSounding(const AudioSource& s) const {
    auto it = voices_.find(&s);
    if (it == voices_.end()) return 0;
    int n = 0;
    for (auto& [id, src] : it->second.shots) {
        ALint state = AL_STOPPED;
        if (src) alGetSourcei(src, AL_SOURCE_STATE, &state);
        n += state == AL_PLAYING;
    }
    return n;
}

ALuint AlAudio::acquire() {
    if (!free_.empty()) {
        ALuint s = free_.back();
        free_.pop_back();
        return s;
    }
    if (allocated_ >= kMaxSources) return 0;
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) return 0;
    ++allocated_;
    return s;
}

void AlAudio::release(ALuint s) {
    if (!s) return;
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, 0);
    // An idle source placed in the world is left alone when the listener moves (a browser's
    // OpenAL places those that follow the listener again on every move); the next voice on it
    // sets everything again.
    if (auto it = placed_.find(s); it != placed_.end()) {
        if (it->second.relative != AL_FALSE) alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
        if (kUnpanFlatMono && it->second.spatialize == AL_FALSE) alSourcei(s, kSpatialize, kSpatializeAuto);
        placed_.erase(it);
    }
    free_.push_back(s);
}

void AlAudio::releaseVoice(Voice& v) {
    // The stream must leave the source before its destructor deletes the buffers queued there.
    if (v.stream) v.stream->detach();
    v.stream.reset();
    release(v.main);
    v.main = 0;
    for (auto& [id, s] : v.shots) release(s);
    v.shots.clear();
}

ALuint AlAudio::buffer(const ClipPtr& clip) {
    if (!clip) return 0;
    auto it = buffers_.find(clip.get());
    // The key is a bare address, which a new clip may reuse once the old one is freed. The expired
    // weak_ptr tells them apart, so the new clip does not play the old one's samples.
    if (it != buffers_.end() && !it->second.clip.expired()) return it->second.id;
    if (it != buffers_.end()) alDeleteBuffers(1, &it->second.id);
    const std::vector<int16_t>& pcm = clip->pcm();
    if (pcm.empty()) return 0;
    ALuint b = 0;
    alGenBuffers(1, &b);
    alBufferData(b, clip->channels >= 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->sampleRate);
    buffers_[clip.get()] = {clip, b};
    return b;
}

void AlAudio::startMain(Voice& v, const AudioSource& s) {
    if (v.stream) v.stream->detach();
    v.stream.reset();
    if (!v.main) v.main = acquire();
    if (!v.main) return;
    alSourceStop(v.main);
    alSourcei(v.main, AL_BUFFER, 0);
    if (s.clip && !s.clip->streamPath.empty()) {
        prepare(v.main, s, false);
        auto st = std::make_unique<AlStream>();
        setLooping(v.main, false);  // a stream loops by rewinding its file
        if (st->open(s.clip->streamPath, v.main, s.loop)) {
            v.stream = std::move(st);
            alSourcePlay(v.main);
        } else {
            log_.warning("cannot stream " + s.clip->streamPath);
        }
        return;
    }
    if (ALuint b = buffer(s.clip)) {
        prepare(v.main, s, s.clip->channels < 2);
        alSourcei(v.main, AL_BUFFER, static_cast<ALint>(b));
        setLooping(v.main, s.loop);
        alSourcef(v.main, AL_SEC_OFFSET, s.playbackTime());
        alSourcePlay(v.main);
    }
}

void AlAudio::prepare(ALuint src, const AudioSource& s, bool monoBuffer) {
    Placed& p = placed_[src];
    p.mono = monoBuffer;
    // Before the buffer goes on, so that no panner is made for a sound that then drops it.
    if (kUnpanFlatMono) sourcei(src, kSpatialize, !s.spatial && monoBuffer ? AL_FALSE : kSpatializeAuto, p.spatialize);
}

void AlAudio::place(ALuint src, const AudioSource& s, Vector3 pos, float gain) {
    Placed& p = placed_[src];
    const bool unpanned = kUnpanFlatMono && !s.spatial && p.mono;
    if (kUnpanFlatMono) sourcei(src, kSpatialize, unpanned ? AL_FALSE : kSpatializeAuto, p.spatialize);
    sourcef(src, AL_GAIN, std::clamp(gain, 0.0f, 1.0f) * (unpanned ? kCentredPan : 1.0f), p.gain);
    sourcef(src, AL_PITCH, std::clamp(s.pitch, 0.05f, 8.0f), p.pitch);
    sourcei(src, AL_SOURCE_RELATIVE, s.spatial ? AL_FALSE : AL_TRUE, p.relative);
    // OpenAL is right-handed; our world is left-handed, so z flips on the way in. A source that
    // follows the listener sits on it.
    const float at[3] = {s.spatial ? pos.x : 0, s.spatial ? pos.y : 0, s.spatial ? -pos.z : 0};
    if (!p.posSet || !std::equal(at, at + 3, p.pos)) {
        alSource3f(src, AL_POSITION, at[0], at[1], at[2]);
        std::copy(at, at + 3, p.pos);
        p.posSet = true;
    }
    if (s.spatial) sourcef(src, AL_REFERENCE_DISTANCE, 12, p.referenceDistance);
}

void AlAudio::setLooping(ALuint src, bool loop) { sourcei(src, AL_LOOPING, loop ? AL_TRUE : AL_FALSE, placed_[src].looping); }

void AlAudio::sync(const Scene& scene, Vector3 listenerPos, Quaternion listenerRot) {
    if (!context_) return;
    Vector3 f = listenerRot * Vector3::forward(), u = listenerRot * Vector3::up();
    const ALfloat orient[6] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
    const ALfloat at[3] = {listenerPos.x, listenerPos.y, -listenerPos.z};
    // Each listener call makes a browser's OpenAL place every source again: only changes go out.
    if (!listener_.set || !std::equal(at, at + 3, listener_.pos)) {
        alListener3f(AL_POSITION, at[0], at[1], at[2]);
        std::copy(at, at + 3, listener_.pos);
    }
    if (!listener_.set || !std::equal(orient, orient + 6, listener_.orient)) {
        alListenerfv(AL_ORIENTATION, orient);
        std::copy(orient, orient + 6, listener_.orient);
    }
    listener_.set = true;

    std::unordered_set<const AudioSource*> seen;
    for (const AudioSource* s : scene.live<AudioSource>()) {
        // A silent source without a voice needs none (a crowd carries hundreds).
        if (!s->mainPlaying() && s->oneShots().empty() && !voices_.count(s)) continue;
        seen.insert(s);
        Voice& v = voices_[s];
        Vector3 pos = s->transform().position();
        if (s->mainPlaying()) {
            if (!v.started || v.serial != s->playSerial()) startMain(v, *s);
            else if (v.stream) v.stream->update();
            v.started = true;
            v.serial = s->playSerial();
            if (v.main) {
                if (!v.stream) setLooping(v.main, s->loop);
                else v.stream->loop = s->loop;
                place(v.main, *s, pos, s->volume);
            }
        } else if (v.started) {
            if (v.stream) v.stream->detach();
            v.stream.reset();
            if (v.main) alSourceStop(v.main);
            v.started = false;
        }
        // One-shots: start the new ones, stop the ones the engine has let go.
        std::unordered_set<uint32_t> live;
        for (const auto& shot : s->oneShots()) {
            live.insert(shot.id);
            auto it = v.shots.find(shot.id);
            if (it == v.shots.end()) {
                ALuint src = 0;
                if (ALuint b = buffer(shot.clip); b && (src = acquire())) {
                    prepare(src, *s, shot.clip->channels < 2);
                    alSourcei(src, AL_BUFFER, static_cast<ALint>(b));
                    setLooping(src, false);
                    place(src, *s, pos, s->volume * shot.volumeScale);
                    alSourcePlay(src);
                }
                v.shots[shot.id] = src;
            } else if (it->second) {
                place(it->second, *s, pos, s->volume * shot.volumeScale);
            }
        }
        for (auto it = v.shots.begin(); it != v.shots.end();) {
            ALint state = AL_STOPPED;
            if (it->second) alGetSourcei(it->second, AL_SOURCE_STATE, &state);
            if (!live.count(it->first)) {
                release(it->second);
                it = v.shots.erase(it);
                continue;
            }
            if (it->second && state == AL_STOPPED) {
                release(it->second);
                it->second = 0;
            }
            ++it;
        }
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!seen.count(it->first)) {
            releaseVoice(it->second);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    if (++frames_ % 600 == 0)
        for (auto it = buffers_.begin(); it != buffers_.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.id);
                it = buffers_.erase(it);
            } else {
                ++it;
            }
        }
}

}  // namespace bk
