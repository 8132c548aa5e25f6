#include "game/services/google_play_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {

void GooglePlayManager::Initialize() {
    initialized = true;
    Log::Info("Games service initialized");
}

void GooglePlayManager::Reflect(Reflector& r) {
    r.Field("initialized", initialized);
}

}  // namespace vh
