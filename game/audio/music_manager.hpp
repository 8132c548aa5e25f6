#pragma once
// Background music from named playlists ("Stage1", ...). The current playlist's songs play
// one after another in random order with fades between them; switching playlists fades the
// old song out and the new one in. Fades move 0.025 of volume per frame, in real frames:
// they go on while the game is paused.
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/image.hpp"

namespace vh {

struct Song {
    AudioClipRef Clip;
    float Volume = 1;  // 0..1

    void Reflect(Reflector& r) {
        r.Field("Clip", Clip);
        r.Field("Volume", Volume);
    }
};

struct SongsArray {
    std::vector<Song> AllSongs;  // at least one
    std::string ArrayName;

    void Reflect(Reflector& r) {
        r.Field("AllSongs", AllSongs);
        r.Field("ArrayName", ArrayName);
    }
};

class MusicManager : public Behaviour {
  public:
    Ref<AudioSource> musicAudioSource;
    std::vector<SongsArray> allSongsArrays;
    bool muted = false;
    std::string currentArrayName;
    float songVolume = 0;
    Ref<Image> musicIcon;  // registered by the screen that shows it, absent once it closes
    SpriteRef musicIconEnabled;
    SpriteRef musicIconDisabled;
    CoHandle changeMusicCo;
    CoHandle turnUpVolumeCo;
    CoHandle turnDownVolumeCo;

    void Awake() override;

    void ChangeMusicArray(const std::string& arrayName);
    Co ChangeMusic();
    Co TurnDownVolume(float step);
    Co TurnUpVolume(float step);
    void ChooseNextSong();
    int GetArrayIndex() const;
    bool SongsArrayExists(const std::string& arrayName) const;
    void ToggleMute();
    void RefreshIcons();

    void Reflect(Reflector& r) override;

  private:
    AudioSource* Source();
};

}  // namespace vh
