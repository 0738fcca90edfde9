#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace bk {

/// A sound. Loading reads only a file's headers (length, rate, channels); an effect's samples are
/// decoded the first time a backend asks for them, and music is streamed from its file.
struct AudioClip {
    /// Its name, for the log and scripted runs.
    std::string name;
    float length = 0;                    ///< seconds
    /// Samples per second and channels (1 mono, 2 stereo).
    int sampleRate = 44100, channels = 1;
    std::vector<int16_t> samples;        ///< interleaved PCM of a clip made in memory
    std::string streamPath;              ///< set for streamed clips (music)
    std::string decodePath;              ///< OGG Vorbis file of an effect not decoded yet

    /// Interleaved PCM: `samples`, or the file's decoded on the first call (from any thread).
    const std::vector<int16_t>& pcm() const;

    /// Opens an OGG Vorbis or 16-bit PCM WAV file and reads its length. Returns null (and sets
    /// error) when the file is missing or unreadable.
    static std::shared_ptr<AudioClip> load(const std::string& path, bool stream, std::string* error = nullptr);
    /// A silent clip of a given length (headless tests, missing files).
    static std::shared_ptr<AudioClip> silent(std::string name, float seconds);

private:
    mutable std::once_flag decodeOnce_;
    mutable std::vector<int16_t> decoded_;
};

/// A loaded clip, shared by the sources that play it.
using ClipPtr = std::shared_ptr<const AudioClip>;

/// Plays clips. Its clock is kept by the engine (real time × pitch), so "is playing" ends when
/// the clip would end on every backend; the desktop backend mirrors it on an OpenAL source.
/// A source on an inactive object, or a disabled one, stops.
class AudioSource final : public Component {
    BK_COMPONENT(AudioSource)
public:
    /// The main clip play() plays (set by content).
    ClipPtr clip;
    float volume = 1;          ///< 0 to 1
    float pitch = 1;           ///< playback speed; 1 is normal
    /// The main clip starts again when it ends.
    bool loop = false;
    bool playOnAwake = false;  ///< plays whenever it becomes active
    bool spatial = false;      ///< positioned in the world; otherwise heard at full volume anywhere

    /// Plays `clip` from its start (restarts if already playing).
    void play();
    /// Stops the main clip and every one-shot.
    void stop();
    /// Plays a clip once over whatever plays, at volume × volumeScale; stop() ends these too.
    void playOneShot(ClipPtr c, float volumeScale = 1);
    /// The main clip or a one-shot is sounding.
    bool isPlaying() const { return playing_ || !oneShots_.empty(); }
    /// Seconds into the main clip.
    float playbackTime() const { return position_; }

    /// Lists `isPlaying`, `pitch`, `volume`, `loop`, `clip` and its operations for scripted runs.
    void inspect(Inspector& in) override;

    /// A one-shot sounding over the main clip: its clip, volume, position and a serial for the backend.
    struct OneShot {
        /// The clip it plays.
        ClipPtr clip;
        /// Its volume as a multiple of the source's, and how far it has played, in seconds.
        float volumeScale = 1, position = 0;
        /// A serial the backend tells one-shots apart by.
        uint32_t id = 0;
    };
    /// Its clock is advanced by the engine every frame.
    AudioSource() { ticks_ = true; }
    /// Moves the clip's position on by `realSeconds` (with the pitch); called by the engine and the backend.
    void advance(float realSeconds);
    /// The engine's per-frame advance, by real time.
    void tick(float, float real) override {
        advance(real);
        // Nothing playing: nothing to advance until play() or playOneShot().
        if (!playing_ && oneShots_.empty()) setTickIdle(true);
    }
    /// The main clip is sounding (for the backend).
    bool mainPlaying() const { return playing_; }
    uint32_t playSerial() const { return playSerial_; }   ///< changes on every play()
    /// The one-shots sounding now (for the backend).
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

protected:
    void activated() override;
    void deactivated() override;

private:
    bool playing_ = false;
    float position_ = 0;
    uint32_t playSerial_ = 0, nextShot_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace bk
