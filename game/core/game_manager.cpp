/*
 * Keeps one game state object alive across scene changes and points it at the controllers of the
 * scenes as they load. Awake either destroys a duplicate or adopts its object, subscribes to scene
 * loads and calls LoadDefault, which finds the sibling managers and restores language, balances
 * and music from Preferences. From then on OnSceneLoaded chooses by scene name between
 * LoadGameplay and LoadMainMenu, and Pause and Resume work on the level controller found there.
 */
#include "game/core/game_manager.hpp"

#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/storage/preferences.hpp"
#include "game/audio/music_manager.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/back_button.hpp"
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

Ref<GameManager> GameManager::gm;
Event<> GameManager::OnLanguageSwitch;

void GameManager::Awake() {
    auto tagged = world().FindAllWithTag("GameManager");
    // When a scene brings another tagged object, the count is 2 and the newcomer still has
    // originalInstance false, so it removes itself and the adopted one stays.
    if (tagged.size() >= 2 && !originalInstance) {
        world().Destroy(&gameObject());
        return;
    }
    if (tagged.size() != 1) return;
    gm = this;
    originalInstance = true;
    world().DontDestroyOnLoad(gameObject());
    sceneLoadedSubscription_ = world().scenes().SubscribeLoaded(
        [this](Scene& scene, LoadMode mode) { OnSceneLoaded(scene, mode); });
    LoadDefault();
}

// The loaded handler captures this, so it must be unsubscribed before the object goes. A duplicate
// returned from Awake before subscribing, so its id is still 0 and nothing is undone.
void GameManager::OnDestroy() {
    if (sceneLoadedSubscription_) world().scenes().UnsubscribeLoaded(sceneLoadedSubscription_);
}

void GameManager::LoadDefault() {
    // The lookups come first because the steps below already use lang and music.
    lang = gameObject().GetComponent<LocalizationManager>();
    google = gameObject().GetComponent<GooglePlayManager>();
    music = gameObject().GetComponent<MusicManager>();
    sound = gameObject().GetComponent<SoundManager>();
    popup = gameObject().GetComponent<PopupManager>();
    share = gameObject().GetComponent<NativeShare>();
    back = gameObject().GetComponent<BackButton>();
    im = gameObject().GetComponent<ItemsManager>();
    levels = gameObject().GetComponent<LevelsManager>();
    promo = gameObject().GetComponent<PromoCodesManager>();

    std::string stored = Preferences::GetString("Language");
    ChangeLanguage(stored.empty() ? "English" : stored);

    coins = Preferences::GetInt("Coins");
    superCoins = Preferences::GetInt("SuperCoins");

    // The default is written before it is read back, so a fresh installation asks for "Stage1" and
    // not for an empty name.
    if (Preferences::GetString("Music").empty()) Preferences::SetString("Music", "Stage1");
    if (music) music->ChangeMusicArray(Preferences::GetString("Music"));

    // The flag is stored at once, so firstLaunch becomes true only in the run that finds it at 0.
    if (Preferences::GetInt("FirstLaunch") == 0) {
        Preferences::SetInt("FirstLaunch", 1);
        firstLaunch = true;
    }
}

// Loads the texts and stores the choice, but does not raise OnLanguageSwitch; listeners hear of
// the change only through CallChangeLanguage.
void GameManager::ChangeLanguage(const std::string& newLanguage) {
    // Only a language the game ships becomes a file name; anything else is English.
    language = lang ? lang->ShippedOrEnglish(newLanguage) : newLanguage;
    if (lang) lang->LoadLocalizedText(language + ".json");
    Preferences::SetString("Language", language);
}

void GameManager::CallChangeLanguage() {
    OnLanguageSwitch.Invoke();
}

void GameManager::Pause() {
    // A second Pause would save the time scale 0 as lastTimeScale, and Resume would then leave the
    // game frozen.
    if (paused) return;
    paused = true;
    lastTimeScale = world().time.timeScale;
    world().time.timeScale = 0;
    if (lm && lm->pause) lm->pause->SetActive(true);
}

void GameManager::Resume() {
    if (!paused) return;
    paused = false;
    world().time.timeScale = lastTimeScale;
    if (lm && lm->pause) lm->pause->SetActive(false);
}

void GameManager::OnSceneLoaded(Scene& scene, LoadMode) {
    // Matches "Level" anywhere in the name and is tested before the menu. A scene that fits
    // neither case leaves lm and mm as they were.
    if (scene.name().find("Level") != std::string::npos) {
        LoadGameplay(scene);
    } else if (scene.name() == "MainMenu") {
        LoadMainMenu(scene);
        if (google && !google->initialized) google->Initialize();
    }
}

void GameManager::LoadGameplay(Scene& scene) {
    GameObject* o = scene.Find("LevelManager");
    // Without the object or its component lm becomes null, and Pause then stops time without
    // showing a pause screen.
    lm = o ? o->GetComponent<LevelManager>() : nullptr;
}

void GameManager::LoadMainMenu(Scene& scene) {
    GameObject* o = scene.Find("MainMenuManager");
    mm = o ? o->GetComponent<MainMenuManager>() : nullptr;
}

void GameManager::Reflect(Reflector& r) {
    r.Field("originalInstance", originalInstance);
    r.Field("language", language);
    r.Field("lastTimeScale", lastTimeScale);
    r.Field("googleConnected", googleConnected);
    r.Field("paused", paused);
    r.Field("firstLaunch", firstLaunch);
    r.Field("levelUIRemoved", levelUIRemoved);
    r.Field("menuLoaded", menuLoaded);
    r.Field("menuPreloaded", menuPreloaded);
    r.Field("levelPreloaded", levelPreloaded);
    r.Field("mm", mm);
    r.Field("lm", lm);
    r.Field("coins", coins);
    r.Field("superCoins", superCoins);
}

}  // namespace vh
