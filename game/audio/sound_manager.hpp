#pragma once
// Plays short sound effects by name ("Throw", "Coin", ...) through one shared source.
// The effect table is scene data on the application-wide object; muting is remembered
// under the preference "SoundMuted".
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/image.hpp"

namespace vh {

struct Sfx {
    AudioClipRef clip;  // cooked as sounds/<name>.ogg
    std::string name;   // what callers ask for, case-sensitive
    float volume = 1;   // base volume, 0..1

    void Reflect(Reflector& r) {
        r.Field("clip", clip);
        r.Field("name", name);
        r.Field("volume", volume);
    }
};

class SoundManager : public Behaviour {
  public:
    // When the scene sets no source, the manager plays through one of its own, so that it
    // never shares a source with the music on the same object.
    Ref<AudioSource> soundAudioSource;
    std::vector<Sfx> allSfx;
    bool muted = false;
    // The options screen registers its icon while it is open.
    Ref<Image> soundIcon;
    SpriteRef soundIconEnabled;
    SpriteRef soundIconDisabled;

    void Awake() override;

    // Plays the first entry with a clip named `name` once, at its volume times
    // `extraVolumeVariable`. Nothing at all while muted.
    void PlaySfx(const std::string& name, float extraVolumeVariable = 1);
    void ToggleMute();
    void RefreshIcons();

    // The manager of the running game, or none (tests and tools without a launch scene).
    static SoundManager* Current();
    // PlaySfx on the running game's manager; nothing without one.
    static void Play(const std::string& name);

    void Reflect(Reflector& r) override;
};

}  // namespace vh
