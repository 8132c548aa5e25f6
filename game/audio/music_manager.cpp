#include "game/audio/music_manager.hpp"

#include "engine/serial/reflect.hpp"
#include "engine/storage/preferences.hpp"

namespace vh {

void MusicManager::ChangeMusicArray(const std::string& arrayName) {
    currentArray = arrayName;
    if (arrayName.find("Stage") != std::string::npos) Preferences::SetString("Music", arrayName);
}

void MusicManager::Reflect(Reflector& r) { r.Field("currentArray", currentArray); }

}  // namespace vh
