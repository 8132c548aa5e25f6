/*
 * Ties the names used in scene files to the component classes, and has the classes with actions of
 * their own register those in the same pass. RegisterAllComponents is the entry for the shared
 * registry: it adds the engine's types and then the game's. RegisterGameComponents can also fill
 * another registry with the game's types alone.
 */
#include "game/core/component_list.hpp"

#include "engine/serial/component_registry.hpp"
#include "game/audio/music_manager.hpp"
#include "game/audio/scene_playlist.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/camera/background.hpp"
#include "game/camera/camera_movement.hpp"
#include "game/camera/clouds.hpp"
#include "game/camera/hit_feedback.hpp"
#include "game/core/back_button.hpp"
#include "game/core/credits_controls.hpp"
#include "game/core/credits_scroll.hpp"
#include "game/core/credits_ui.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/launch_manager.hpp"
#include "game/core/options_ui.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/gameplay/coin_pickup.hpp"
#include "game/gameplay/enemy.hpp"
#include "game/gameplay/enemy_armor.hpp"
#include "game/gameplay/enemy_manager.hpp"
#include "game/gameplay/platform.hpp"
#include "game/gameplay/rotate_object.hpp"
#include "game/gameplay/shield_guard.hpp"
#include "game/gameplay/spear.hpp"
#include "game/gameplay/spear_manager.hpp"
#include "game/gameplay/spear_trail.hpp"
#include "game/gameplay/thrower_lean.hpp"
#include "game/gameplay/tutorial.hpp"
#include "game/level/enemy_markers.hpp"
#include "game/level/level_manager.hpp"
#include "game/level/level_ui.hpp"
#include "game/level/results_reveal.hpp"
#include "game/level/score_indicator.hpp"
#include "game/localization/localization_manager.hpp"
#include "game/localization/localized_text.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/main_menu_ui.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/progress/items_manager.hpp"
#include "game/progress/level_button_motion.hpp"
#include "game/progress/levels_manager.hpp"
#include "game/replay/bug_report.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/facebook_manager.hpp"
#include "game/services/google_play_manager.hpp"
#include "game/services/native_share.hpp"
#include "game/services/promo_codes_manager.hpp"
#include "game/ui/automatic_grid_size.hpp"
#include "game/ui/fps_counter.hpp"
#include "game/workshop/workshop_editor.hpp"
#include "game/workshop/workshop_level_info.hpp"

namespace vh {

// The string is the name a scene file uses, separate from the C++ class name: renaming a class is
// harmless while its string stays, but changing the string breaks scenes that still use the old
// one. A new component needs its include above and an Add line here.
void RegisterGameComponents(ComponentRegistry& r) {
    // Application shell
    r.Add<GameManager>("GameManager");
    r.Add<LaunchManager>("LaunchManager");
    r.Add<SceneLoadingManager>("SceneLoadingManager");
    // Registering only makes the type available. The key is polled in BackButton's Update, so it
    // works where an object in the running scene carries the component.
    r.Add<BackButton>("BackButton");
    r.Add<OptionsUI>("OptionsUI");
    // RegisterActions takes no registry, so its effect does not depend on which one was passed in
    // as r. It runs again on each call of this function and therefore has to bear repeats, just as
    // Add does.
    OptionsUI::RegisterActions();
    r.Add<CreditsUI>("CreditsUI");
    CreditsUI::RegisterActions();
    r.Add<CreditsScroll>("CreditsScroll");
    // Works as a pair with CreditsScroll: the touch area pauses the scroller on its parent object,
    // so a scene with the credits list needs both names known.
    r.Add<CreditsControls>("CreditsControls");
    // Level play
    r.Add<LevelManager>("LevelManager");
    r.Add<ScoreIndicator>("ScoreIndicator");
    r.Add<ResultsReveal>("ResultsReveal");
    r.Add<LevelUI>("LevelUI");
    r.Add<EnemyMarkers>("EnemyMarkers");
    LevelUI::RegisterActions();
    // Throwing and hits
    r.Add<SpearManager>("SpearManager");
    r.Add<ThrowerLean>("ThrowerLean");
    r.Add<Spear>("Spear");
    r.Add<SpearTrail>("SpearTrail");
    r.Add<Enemy>("Enemy");
    r.Add<EnemyArmor>("EnemyArmor");
    r.Add<EnemyManager>("EnemyManager");
    r.Add<CoinPickup>("CoinPickup");
    r.Add<Platform>("Platform");
    r.Add<RotateObject>("RotateObject");
    r.Add<WorkshopLevelInfo>("WorkshopLevelInfo");
    r.Add<WorkshopEditor>("WorkshopEditor");
    WorkshopEditor::RegisterActions();
    r.Add<ShieldGuard>("ShieldGuard");
    r.Add<Tutorial>("Tutorial");
    // Camera and scenery
    r.Add<CameraMovement>("CameraMovement");
    r.Add<Background>("Background");
    r.Add<Clouds>("Clouds");
    // HitFeedback::Current looks for this component on the level camera's object and returns null
    // when it is not there, so a level scene has to be able to name it.
    r.Add<HitFeedback>("HitFeedback");
    // Progress
    r.Add<ItemsManager>("ItemsManager");
    r.Add<LevelsManager>("LevelsManager");
    r.Add<LevelButtonMotion>("LevelButtonMotion");
    // Menus
    r.Add<MainMenuManager>("MainMenuManager");
    r.Add<MainMenuUI>("MainMenuUI");
    MainMenuUI::RegisterActions();
    r.Add<PopupManager>("PopupManager");
    // Audio
    r.Add<MusicManager>("MusicManager");
    r.Add<ScenePlaylist>("ScenePlaylist");
    r.Add<SoundManager>("SoundManager");
    // Localization
    r.Add<LocalizationManager>("LocalizationManager");
    r.Add<LocalizedText>("LocalizedText");
    // Services
    r.Add<AdsManager>("AdsManager");
    AdsManager::RegisterActions();
    r.Add<GooglePlayManager>("GooglePlayManager");
    GooglePlayManager::RegisterActions();
    r.Add<FacebookManager>("FacebookManager");
    FacebookManager::RegisterActions();
    r.Add<NativeShare>("NativeShare");
    r.Add<PromoCodesManager>("PromoCodesManager");
    // Diagnostics and layout
    r.Add<FpsCounter>("FpsCounter");
    // BugReport has actions but no Add line, so this call is its only entry in the list.
    BugReport::RegisterActions();
    r.Add<AutomaticGridSize>("AutomaticGridSize");
}

void RegisterAllComponents() {
    // Instance is the one registry shared by the program, so repeated calls add the same names to
    // the same place.
    ComponentRegistry& registry = ComponentRegistry::Instance();
    RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
}

}  // namespace vh
