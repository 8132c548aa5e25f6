/*
 * Turns the component's public fields into calls on the audio system's backend. One voice id
 * stands for the main clip and a list holds the one-shots; the backend decides whether each is
 * still alive. Volume and mute edits are plain field writes, noticed in LateUpdate by comparing
 * them with the last pushed values. Without an audio system each operation returns early or yields
 * zero or false.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/audio_system.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {

AudioSystem* AudioSource::System() const {
    return world().GetSystem<AudioSystem>();
}

// Only volume is capped at 1; a scale above 1 passes through, so volume 0.5 with scale 3 gives
// 1.5.
float AudioSource::Loudness(float scale) const {
    return mute ? 0.f : std::clamp(volume, 0.f, 1.f) * std::max(scale, 0.f);
}

void AudioSource::PushVolume(AudioBackend& backend) {
    // Ended one-shots are dropped before the early return, so the list shrinks even when the
    // volume stays the same.
    std::erase_if(oneShots_, [&](const OneShot& s) { return !backend.Alive(s.voice); });
    if (volume == pushedVolume_ && mute == pushedMute_) return;
    pushedVolume_ = volume;
    pushedMute_ = mute;
    backend.SetVolume(voice_, Loudness(1));
    for (const OneShot& s : oneShots_) backend.SetVolume(s.voice, Loudness(s.scale));
}

void AudioSource::Play() {
    AudioSystem* audio = System();
    if (!audio) return;
    AudioBackend& backend = audio->backend();
    // The old voice ends before the lookup, so a missing clip still silences what was playing.
    backend.Stop(voice_);
    voice_ = 0;
    paused_ = false;
    const AudioClip* c = audio->clips().Find(clip.assetName);
    if (!c) return;
    pushedVolume_ = volume;
    pushedMute_ = mute;
    // The clip's folder picks the route: songs take the music stream, everything else a channel.
    voice_ = backend.Play(*c, c->song ? AudioRoute::Music : AudioRoute::Channel, Loudness(1), loop);
}

void AudioSource::Pause() {
    AudioSystem* audio = System();
    if (!audio) return;
    paused_ = true;
    audio->backend().Pause(voice_);
    for (const OneShot& s : oneShots_) audio->backend().Pause(s.voice);
}

void AudioSource::UnPause() {
    AudioSystem* audio = System();
    if (!audio) return;
    paused_ = false;
    audio->backend().Resume(voice_);
    for (const OneShot& s : oneShots_) audio->backend().Resume(s.voice);
}

void AudioSource::Stop() {
    if (AudioSystem* audio = System()) audio->backend().Stop(voice_);
    voice_ = 0;
    paused_ = false;
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    AudioSystem* audio = System();
    if (!audio) return;
    PushVolume(audio->backend());
    const AudioClip* c = audio->clips().Find(oneShot.assetName);
    if (!c) return;
    // One-shots use a channel even for a song file, so they leave the music stream alone.
    VoiceId v = audio->backend().Play(*c, AudioRoute::Channel, Loudness(volumeScale), false);
    if (v) oneShots_.push_back({v, volumeScale});
}

bool AudioSource::isPlaying() const {
    AudioSystem* audio = System();
    // The backend counts a paused voice as alive, so the pause flag has to be tested separately.
    return audio && !paused_ && audio->backend().Alive(voice_);
}

float AudioSource::time() const {
    AudioSystem* audio = System();
    return audio ? float(audio->backend().Position(voice_)) : 0.f;
}

float AudioSource::clipLength() const {
    AudioSystem* audio = System();
    const AudioClip* c = audio ? audio->clips().Find(clip.assetName) : nullptr;
    return c ? float(c->length) : 0.f;
}

void AudioSource::LateUpdate() {
    if (AudioSystem* audio = System()) PushVolume(audio->backend());
}

// Unlike Stop, this cuts off the one-shots too.
void AudioSource::OnDisable() {
    AudioSystem* audio = System();
    if (!audio) return;
    audio->backend().Stop(voice_);
    for (const OneShot& s : oneShots_) audio->backend().Stop(s.voice);
    voice_ = 0;
    oneShots_.clear();
}

void AudioSource::Reflect(Reflector& r) {
    r.Field("clip", clip);
    r.Field("volume", volume);
    r.Field("loop", loop);
    r.Field("mute", mute);
}

}  // namespace vh
