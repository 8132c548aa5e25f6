#include "engine/audio/audio_source.hpp"

#include "engine/serial/reflect.hpp"

namespace vh {

// Silent until the audio backend is plugged in.
void AudioSource::Play() {}
void AudioSource::Pause() {}
void AudioSource::UnPause() {}
void AudioSource::Stop() {}
void AudioSource::PlayOneShot(const AudioClipRef&, float) {}
bool AudioSource::isPlaying() const { return false; }
float AudioSource::time() const { return 0; }
float AudioSource::clipLength() const { return 0; }

void AudioSource::Reflect(Reflector& r) {
    r.Field("clip", clip);
    r.Field("volume", volume);
    r.Field("loop", loop);
    r.Field("mute", mute);
}

}  // namespace vh
