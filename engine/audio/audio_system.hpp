#pragma once
// The world's sound: the backend (chosen here, once) and the clips loaded by name.
// AudioSource components find it with world.GetSystem<AudioSystem>(); without one
// they stay silent.
#include <memory>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/world.hpp"

namespace vh {

class AudioSystem : public WorldSystem {
  public:
    // SDL_mixer when tryDevice and a device opens; otherwise the silent backend, timed by
    // the world's real clock, with one log line saying why the game is silent.
    AudioSystem(World& world, bool tryDevice);
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

    AudioBackend& backend() { return *backend_; }
    AudioClipLibrary& clips() { return clips_; }

  private:
    std::unique_ptr<AudioBackend> backend_;
    AudioClipLibrary clips_;
};

}  // namespace vh
