/*
 * Simulates playback by arithmetic on the clock: nothing runs between calls, and whether a voice
 * has ended is worked out when asked. Voices are appended and never removed, so an id is its index
 * plus one and stays valid.
 */
#include "engine/audio/null_audio_backend.hpp"

#include <cmath>

namespace vh {

VoiceId NullAudioBackend::Play(const AudioClip& clip, AudioRoute route, float volume, bool loop) {
    Voice v;
    v.id = voices_.size() + 1;
    v.clip = clip.name;
    v.route = route;
    v.volume = volume;
    v.loop = loop;
    v.length = clip.length;
    v.startedAt = clock_();
    if (route == AudioRoute::Music) {
        // With no earlier song, song_ is 0, which Mutable turns into a null that Stop ignores.
        Stop(song_);
        song_ = v.id;
    }
    voices_.push_back(v);
    return v.id;
}

NullAudioBackend::Voice* NullAudioBackend::Mutable(VoiceId voice) {
    return voice >= 1 && voice <= voices_.size() ? &voices_[voice - 1] : nullptr;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    return voice >= 1 && voice <= voices_.size() ? &voices_[voice - 1] : nullptr;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Mutable(voice)) v->volume = volume;
}

void NullAudioBackend::Pause(VoiceId voice) {
    Voice* v = Mutable(voice);
    if (!v || v->paused || !Alive(voice)) return;
    v->paused = true;
    v->pausedAt = clock_();
}

void NullAudioBackend::Resume(VoiceId voice) {
    Voice* v = Mutable(voice);
    if (!v || !v->paused) return;
    v->paused = false;
    // Shifts the start by the pause: started at 10, paused at 12 and resumed at 15 gives 13, so
    // the position is still 2.
    v->startedAt += clock_() - v->pausedAt;
}

void NullAudioBackend::Stop(VoiceId voice) {
    if (Voice* v = Mutable(voice)) v->stopped = true;
}

double NullAudioBackend::Elapsed(const Voice& v) const {
    return (v.paused ? v.pausedAt : clock_()) - v.startedAt;
}

bool NullAudioBackend::Alive(VoiceId voice) const {
    const Voice* v = Find(voice);
    // A clip of length 0 ends at once unless it loops.
    return v && !v->stopped && (v->loop || Elapsed(*v) < v->length);
}

double NullAudioBackend::Position(VoiceId voice) const {
    if (!Alive(voice)) return 0;
    const Voice& v = *Find(voice);
    double t = Elapsed(v);
    // The length test keeps fmod from dividing by zero; 7 seconds into a 3-second loop gives 1.
    return v.loop && v.length > 0 ? std::fmod(t, v.length) : t;
}

}  // namespace vh
