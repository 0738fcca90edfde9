/*
 * Turns sound files into clips and keeps the playback clock of the sources that play them. Loading
 * an OGG file reads only its header and length, and pcm() decodes an effect later, when a backend
 * first asks; a WAV file's samples are read at once. A source makes no sound itself: play(),
 * stop() and playOneShot() change its state, advance() moves it on, and AlAudio::sync reads the
 * result. Both play calls clear the tick idling that tick() sets once nothing sounds.
 */
#include "platform/audio/Audio.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"

// Debian ships stb_vorbis as one file; take only its declarations, the code is in libstb.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace bk {

std::shared_ptr<AudioClip> AudioClip::silent(std::string name, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->length = seconds;
    return c;
}

namespace {
// Only the last extension goes: "sfx/step.one.ogg" gives "step.one".
std::string baseName(const std::string& path) {
    size_t s = path.find_last_of('/');
    std::string b = s == std::string::npos ? path : path.substr(s + 1);
    size_t d = b.find_last_of('.');
    return d == std::string::npos ? b : b.substr(0, d);
}

bool loadWav(const std::string& path, AudioClip& c, std::string& err) {
    std::ifstream f(path, std::ios::binary);
    std::vector<char> data((std::istreambuf_iterator<char>(f)), {});
    auto u32 = [&](size_t o) { uint32_t v; std::memcpy(&v, &data[o], 4); return v; };
    auto u16 = [&](size_t o) { uint16_t v; std::memcpy(&v, &data[o], 2); return v; };
    if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) || std::memcmp(&data[8], "WAVE", 4)) {
        err = "not a WAV file";
        return false;
    }
    int bits = 0;
    // Walks the chunks after the 12-byte RIFF header, each an id and a length (8 bytes) before its
    // body. The format chunk has to come before the data, since `bits` is still 0 until then and
    // the data is refused.
    for (size_t o = 12; o + 8 <= data.size();) {
        uint32_t len = u32(o + 4);
        if (!std::memcmp(&data[o], "fmt ", 4) && o + 24 <= data.size()) {
            c.channels = u16(o + 10);
            c.sampleRate = static_cast<int>(u32(o + 12));
            bits = u16(o + 22);
        } else if (!std::memcmp(&data[o], "data", 4)) {
            if (bits != 16 || c.channels < 1) {
                err = "only 16-bit PCM WAV is supported";
                return false;
            }
            // A length larger than the file is cut to the bytes present, so a truncated file still
            // loads what it has.
            size_t n = std::min<size_t>(len, data.size() - o - 8) / 2;
            c.samples.resize(n);
            std::memcpy(c.samples.data(), &data[o + 8], n * 2);
            // Samples are interleaved, so 88200 of them in stereo are 44100 frames, 1 second at
            // 44100 Hz.
            c.length = static_cast<float>(n / static_cast<size_t>(c.channels)) / static_cast<float>(c.sampleRate);
            return true;
        }
        // Chunk bodies are padded to an even size: a length of 5 moves on by 14 bytes.
        o += 8 + len + (len & 1);
    }
    err = "WAV file without data";
    return false;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path, bool stream, std::string* error) {
    auto c = std::make_shared<AudioClip>();
    c->name = baseName(path);
    std::string err;
    bool ok = false;
    int vorbisError = 0;
    if (path.size() > 4 && path.substr(path.size() - 4) == ".wav") {
        ok = loadWav(path, *c, err);
    } else if (stb_vorbis* v = stb_vorbis_open_filename(path.c_str(), &vorbisError, nullptr)) {
        // The length is the last page's sample position: no need to decode anything yet.
        stb_vorbis_info info = stb_vorbis_get_info(v);
        unsigned frames = stb_vorbis_stream_length_in_samples(v);
        stb_vorbis_close(v);
        c->channels = info.channels;
        c->sampleRate = static_cast<int>(info.sample_rate);
        c->length = static_cast<float>(frames) / static_cast<float>(c->sampleRate);
        ok = frames > 0 && c->sampleRate > 0;
        if (!ok) err = "empty OGG Vorbis file";
        else if (!stream) c->decodePath = path;
    } else {
        err = "cannot read OGG Vorbis file";
    }
    if (!ok) {
        if (error) *error = path + ": " + err;
        return nullptr;
    }
    if (stream) c->streamPath = path;
    return c;
}

const std::vector<int16_t>& AudioClip::pcm() const {
    if (decodePath.empty()) return samples;
    // Callers on other threads wait here until the first has finished decoding. A failed decode
    // leaves the samples empty and isn't tried again.
    std::call_once(decodeOnce_, [this] {
        short* out = nullptr;
        int ch = 0, rate = 0;
        int frames = stb_vorbis_decode_filename(decodePath.c_str(), &ch, &rate, &out);
        // `frames` counts per channel, so the interleaved total is frames × channels.
        if (frames > 0 && out) decoded_.assign(out, out + static_cast<size_t>(frames) * static_cast<size_t>(ch));
        std::free(out);
    });
    return decoded_;
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    playing_ = clip != nullptr;
    position_ = 0;
    // The backend compares this serial with the one it last started, which is how it notices a
    // restart of a clip already playing.
    ++playSerial_;
    if (playing_) setTickIdle(false);
}

void AudioSource::stop() {
    playing_ = false;
    position_ = 0;
    oneShots_.clear();
}

void AudioSource::playOneShot(ClipPtr c, float volumeScale) {
    if (!c || !isActiveAndEnabled()) return;
    oneShots_.push_back({std::move(c), volumeScale, 0, ++nextShot_});
    setTickIdle(false);
}

void AudioSource::advance(float dt) {
    // A negative pitch counts as 0: the clock stands still and doesn't run backwards.
    float step = dt * std::max(pitch, 0.0f);
    if (playing_ && clip) {
        position_ += step;
        if (position_ >= clip->length) {
            // The overshoot carries into the next round: 2.25 s into a 2 s loop becomes 0.25 s. A
            // clip of zero length ends even when looping.
            if (loop && clip->length > 0) position_ = std::fmod(position_, clip->length);
            else {
                playing_ = false;
                position_ = 0;
            }
        }
    }
    for (auto& s : oneShots_) s.position += step;
    // One-shots never loop; dropping one here also makes the backend release its OpenAL source at
    // the next sync.
    std::erase_if(oneShots_, [](const OneShot& s) { return s.position >= s.clip->length; });
}

void AudioSource::activated() {
    if (playOnAwake && clip) play();
}

void AudioSource::deactivated() { stop(); }

void AudioSource::inspect(Inspector& in) {
    in.computed("isPlaying", [this] { return isPlaying(); });
    in.field("pitch", pitch);
    in.field("volume", volume);
    in.field("loop", loop);
    in.computed("clip", [this] { return clip ? clip->name : std::string(); });
    in.op("Play", &AudioSource::play, this);
    in.op("Stop", &AudioSource::stop, this);
}

}  // namespace bk
