/*
 * Hands the scene's playlist name to the running game's music manager at start, and does nothing
 * when the name is empty or there is no manager.
 */
#include "game/audio/scene_playlist.hpp"

#include "engine/serial/reflect.hpp"
#include "game/audio/music_manager.hpp"
#include "game/core/game_manager.hpp"

namespace vh {

void ScenePlaylist::Start() {
    GameManager* gm = GameManager::gm.get();
    if (gm && gm->music && !playlist.empty()) gm->music->ChangeMusicArray(playlist);
}

void ScenePlaylist::Reflect(Reflector& r) {
    r.Field("playlist", playlist);
}

}  // namespace vh
