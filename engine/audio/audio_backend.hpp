#pragma once
// What plays sound: SDL_mixer when a device opens, otherwise the null backend. A voice
// is one play of a clip. Only one song streams at a time, so starting a song ends the
// song voice before it; effects mix on channels. Volumes are 0..1. Main thread only.
#include "engine/audio/audio_clip.hpp"

namespace vh {

using VoiceId = unsigned long long;  // 0 = no voice

enum class AudioRoute {
    Music,    // the one music stream (a song)
    Channel,  // a mixing channel (effects, one-shots)
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;

    // 0 when the clip cannot be played (its file is broken: logged once).
    virtual VoiceId Play(const AudioClip& clip, AudioRoute route, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Sounding or paused; false once it ended, was stopped or was replaced.
    virtual bool Alive(VoiceId voice) const = 0;
    // Seconds into the clip (wraps when looping); 0 for a voice that is not alive.
    virtual double Position(VoiceId voice) const = 0;
};

}  // namespace vh
