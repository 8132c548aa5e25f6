#include "game/gameplay/open_popups.hpp"

#include "engine/scene/game_object.hpp"
#include "game/core/game_manager.hpp"

namespace vh {

int OpenPopupCount() {
    GameManager* gm = GameManager::gm.get();
    GameObject* canvas = gm ? gm->gameObject().Find("PopupUI") : nullptr;
    if (!canvas) return 0;
    int count = 0;
    for (const auto& popup : canvas->children())
        if (!popup->IsDestroyed()) ++count;
    return count;
}

}  // namespace vh
