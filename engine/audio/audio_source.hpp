#pragma once
// A source of sound on an object: one clip with volume, loop, pause and position, and
// one-shot effects with a volume scale. Clips are cooked OGG files named without
// extension: sounds/<Name>.ogg for effects, music/<name>.ogg for songs.
#include <string>

#include "engine/scene/component.hpp"

namespace vh {

struct AudioClipRef {
    std::string assetName;  // "" = no clip
    bool operator==(const AudioClipRef&) const = default;
};

class AudioSource : public Behaviour {
public:
    AudioClipRef clip;
    float volume = 1;  // 0..1
    bool loop = false;
    bool mute = false;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);
    bool isPlaying() const;
    float time() const;  // seconds into the clip
    float clipLength() const;

    void Reflect(Reflector& r) override;
};

}  // namespace vh
