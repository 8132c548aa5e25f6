/*
 * Picks the backend so that backend_ is set either way, which backend() relies on when it
 * dereferences it.
 */
#include "engine/audio/audio_system.hpp"

#include "engine/audio/null_audio_backend.hpp"
#include "engine/audio/sdl_mixer_backend.hpp"
#include "engine/core/log.hpp"

namespace vh {

AudioSystem::AudioSystem(World& world, bool tryDevice) {
    std::string why = "none was asked for";
    if (tryDevice) backend_ = SdlMixerBackend::Open(&why);
    if (!backend_) {
        Log::Info("No audio device (" + why + "): the game runs silently");
        // The clock captures the world by reference, so it must not be called after the world is
        // gone.
        backend_ = std::make_unique<NullAudioBackend>([&world] { return world.time.realtime; });
    }
}

}  // namespace vh
