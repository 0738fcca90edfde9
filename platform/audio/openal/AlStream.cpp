/*
 * Decodes an OGG file piece by piece into a small ring of OpenAL buffers. open() fills and queues
 * them, then each update() takes back the played ones, refills them through fill() and queues them
 * again. The source is borrowed from the caller, so detach() empties it but does not delete it.
 */
#include "platform/audio/openal/AlStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <vector>

namespace bk {

namespace {
stb_vorbis* vorbis(void* p) { return static_cast<stb_vorbis*>(p); }
}

AlStream::~AlStream() {
    // OpenAL will not delete buffers that are still queued, so the source lets go of them first.
    detach();
    if (buffers_[0]) alDeleteBuffers(kBuffers, buffers_);
    if (vorbis_) stb_vorbis_close(vorbis(vorbis_));
}

bool AlStream::open(const std::string& path, ALuint source, bool looping) {
    int err = 0;
    vorbis_ = stb_vorbis_open_filename(path.c_str(), &err, nullptr);
    if (!vorbis_) return false;
    stb_vorbis_info info = stb_vorbis_get_info(vorbis(vorbis_));
    channels_ = info.channels >= 2 ? 2 : 1;
    rate_ = static_cast<int>(info.sample_rate);
    source_ = source;
    loop = looping;
    alGenBuffers(kBuffers, buffers_);
    for (ALuint b : buffers_)
        if (fill(b)) alSourceQueueBuffers(source_, 1, &b);
    return true;
}

bool AlStream::fill(ALuint buffer) {
    if (ended_) return false;
    std::vector<short> pcm(static_cast<size_t>(kFrames * channels_));
    int got = 0, restarts = 0;
    while (got < kFrames) {
        // The decoder counts frames but the array holds samples. If a stereo read stops at 3000
        // frames, the next one writes at index 6000 with room for 5192 * 2 = 10384 samples.
        int n = stb_vorbis_get_samples_short_interleaved(vorbis(vorbis_), channels_, pcm.data() + got * channels_,
                                                         (kFrames - got) * channels_);
        if (n > 0) {
            got += n;
            restarts = 0;
            continue;
        }
        // Only rewinds in a row count, so a 3000-frame loop can repeat within one 8192-frame
        // buffer.
        if (!loop || ++restarts > 1) break;  // an empty file never loops forever
        stb_vorbis_seek_start(vorbis(vorbis_));
    }
    if (got == 0) {
        ended_ = true;
        return false;
    }
    alBufferData(buffer, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(got * channels_ * static_cast<int>(sizeof(short))), rate_);
    return true;
}

void AlStream::update() {
    if (!vorbis_) return;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint b = 0;
        alSourceUnqueueBuffers(source_, 1, &b);
        // A buffer that gets no data stays off the queue, so at the end of the file the queue
        // drains and the source is not restarted below.
        if (fill(b)) alSourceQueueBuffers(source_, 1, &b);
    }
    ALint state = 0, queued = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    if (state != AL_PLAYING && queued > 0) alSourcePlay(source_);
}

void AlStream::detach() {
    if (!source_) return;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    source_ = 0;
}

}  // namespace bk
