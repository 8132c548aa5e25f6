#pragma once
// Sound through SDL2_mixer: songs stream through Mix_Music (one at a time), effects
// play from decoded chunks on free channels (more are allocated when all are busy).
// Files are loaded on first play and kept. Effects and music each sit a few dB below full
// scale, and the mix (in float where the device allows) passes a peak limiter with its
// ceiling at -1 dBFS; closing logs how loud the mix got and how often it was turned down.
#include <SDL_mixer.h>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/peak_limiter.hpp"

namespace vh {

class SdlMixerBackend : public AudioBackend {
  public:
    // Opens the default audio device; nullptr (and why) when there is none.
    static std::unique_ptr<SdlMixerBackend> Open(std::string* why);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    const char* Name() const override { return "SDL_mixer"; }
    VoiceId Play(const AudioClip& clip, AudioRoute route, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool Alive(VoiceId voice) const override;
    double Position(VoiceId voice) const override;

  private:
    SdlMixerBackend() = default;
    struct Channel {
        VoiceId voice = 0;
        Uint64 startedAt = 0;  // ms, moved on by pauses
        Uint64 pausedAt = 0;
        double length = 0;
        bool loop = false;
    };
    Mix_Chunk* Chunk(const AudioClip& clip);
    Mix_Music* Music(const AudioClip& clip);
    int ChannelOf(VoiceId voice) const;  // -1 when the voice holds no channel
    int FreeChannelPlay(Mix_Chunk* chunk, bool loop);
    void LoadFailed(const AudioClip& clip);

    std::unique_ptr<PeakLimiter> limiter_;  // none when the mix is not in float
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<std::string, Mix_Music*> songs_;
    std::set<std::string> broken_;
    std::vector<Channel> channels_;
    VoiceId songVoice_ = 0;
    Mix_Music* song_ = nullptr;
    VoiceId nextVoice_ = 1;
};

}  // namespace vh
