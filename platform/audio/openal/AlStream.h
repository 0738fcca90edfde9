#pragma once
#include <AL/al.h>

#include <string>

namespace bk {

/// Music streamed from an OGG file into a few queued OpenAL buffers, refilled every frame.
struct AlStream {
    /// How many buffers are queued, and the sample frames in each.
    static constexpr int kBuffers = 4, kFrames = 8192;

    /// Takes its buffers off the source, frees them and closes the file.
    ~AlStream();
    /// Opens the file and queues the first buffers on `source`; false when it cannot be read.
    bool open(const std::string& path, ALuint source, bool loop);
    /// Refills processed buffers; restarts the source after an underrun while data remains.
    void update();
    /// Unqueues everything from the source (it must be stopped).
    void detach();

    /// Starts the file again at its end (set by the player of the music).
    bool loop = false;

private:
    bool fill(ALuint buffer);
    void* vorbis_ = nullptr;
    ALuint source_ = 0, buffers_[kBuffers] = {};
    int channels_ = 1, rate_ = 44100;
    bool ended_ = false;
};

}  // namespace bk
