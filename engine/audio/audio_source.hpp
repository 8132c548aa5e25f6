#pragma once
// A source of sound on an object: one clip with volume, loop, pause and position, and
// one-shot effects with a volume scale. Clips are cooked OGG files named without
// extension: sounds/<Name>.ogg for effects, music/<name>.ogg for songs (a song streams
// as the game's one music track). A missing clip logs once and plays as silence.
// Sound runs on real time: pausing the game does not pause a source.
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/scene/component.hpp"

namespace vh {

class AudioSystem;

struct AudioClipRef {
    std::string assetName;  // "" = no clip
    bool operator==(const AudioClipRef&) const = default;
};

class AudioSource : public Behaviour {
  public:
    AudioClipRef clip;
    // 0..1; changes reach the sounds already playing (one-shots too) by the end of the frame.
    float volume = 1;
    bool loop = false;  // read when the clip starts
    bool mute = false;

    // Starts the clip from its beginning (also after a pause).
    void Play();
    // Pause and UnPause hold and continue the clip and the one-shots still sounding.
    void Pause();
    void UnPause();
    // Ends the clip; one-shots play out.
    void Stop();
    // Plays a clip once over whatever sounds, at volume × volumeScale.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);
    bool isPlaying() const;  // the clip is sounding (not paused, not ended)
    float time() const;      // seconds into the clip; 0 once it has ended or stopped
    float clipLength() const;

    void LateUpdate() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

  private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    AudioSystem* System() const;
    float Loudness(float scale) const;
    void PushVolume(AudioBackend& backend);

    VoiceId voice_ = 0;
    bool paused_ = false;
    std::vector<OneShot> oneShots_;
    float pushedVolume_ = 1;
    bool pushedMute_ = false;
};

}  // namespace vh
