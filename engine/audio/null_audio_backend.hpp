#pragma once
// Silence that behaves like sound: every play is recorded (tests read them back), and a
// voice ends once its clip's length has passed on the given clock (real seconds: the
// world's real time), so a song "ends" headless too.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace vh {

class NullAudioBackend : public AudioBackend {
  public:
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        AudioRoute route = AudioRoute::Channel;
        float volume = 1;
        bool loop = false;
        double length = 0;
        double startedAt = 0;  // clock time of position 0 (moved on by pauses)
        double pausedAt = 0;
        bool paused = false;
        bool stopped = false;
    };

    explicit NullAudioBackend(std::function<double()> clock) : clock_(std::move(clock)) {}
    const char* Name() const override { return "silent"; }

    VoiceId Play(const AudioClip& clip, AudioRoute route, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool Alive(VoiceId voice) const override;
    double Position(VoiceId voice) const override;

    // Every voice ever started, in order, with its current volume and state.
    const std::vector<Voice>& voices() const { return voices_; }
    const Voice* Find(VoiceId voice) const;

  private:
    Voice* Mutable(VoiceId voice);
    double Elapsed(const Voice& v) const;

    std::function<double()> clock_;
    std::vector<Voice> voices_;
    VoiceId song_ = 0;
};

}  // namespace vh
