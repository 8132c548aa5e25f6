#include "game/core/component_list.hpp"

#include "engine/serial/component_registry.hpp"
#include "game/audio/music_manager.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/back_button.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/launch_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/localization/localization_manager.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/progress/items_manager.hpp"
#include "game/progress/levels_manager.hpp"
#include "game/services/google_play_manager.hpp"
#include "game/services/native_share.hpp"
#include "game/services/promo_codes_manager.hpp"

namespace vh {

void RegisterGameComponents(ComponentRegistry& r) {
    // Application shell
    r.Add<GameManager>("GameManager");
    r.Add<LaunchManager>("LaunchManager");
    r.Add<SceneLoadingManager>("SceneLoadingManager");
    r.Add<BackButton>("BackButton");
    // Level play
    r.Add<LevelManager>("LevelManager");
    // Progress
    r.Add<ItemsManager>("ItemsManager");
    r.Add<LevelsManager>("LevelsManager");
    // Menus
    r.Add<MainMenuManager>("MainMenuManager");
    r.Add<PopupManager>("PopupManager");
    // Audio
    r.Add<MusicManager>("MusicManager");
    r.Add<SoundManager>("SoundManager");
    // Localization
    r.Add<LocalizationManager>("LocalizationManager");
    // Services
    r.Add<GooglePlayManager>("GooglePlayManager");
    r.Add<NativeShare>("NativeShare");
    r.Add<PromoCodesManager>("PromoCodesManager");
}

void RegisterAllComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
}

}  // namespace vh
