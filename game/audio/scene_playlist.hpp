#pragma once
// Plays a playlist of the music manager when its scene starts: the main menu's own song.
// The stage playlists are chosen with the level, as before; this one is not remembered
// for the next launch (its name holds no "Stage").
#include <string>

#include "engine/scene/component.hpp"

namespace vh {

class ScenePlaylist : public Behaviour {
  public:
    std::string playlist;

    void Start() override;
    void Reflect(Reflector& r) override;
};

}  // namespace vh
