#pragma once
// The one application-wide state object: balances, the flags of this run, the language,
// the managers that outlive scenes, and the controller of the scene now loaded.
#include <string>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene_manager.hpp"

namespace vh {

class LocalizationManager;
class GooglePlayManager;
class MusicManager;
class SoundManager;
class PopupManager;
class NativeShare;
class BackButton;
class ItemsManager;
class LevelsManager;
class PromoCodesManager;
class MainMenuManager;
class LevelManager;

class GameManager : public Behaviour {
  public:
    // Runs before every other behaviour, so the state exists when they wake.
    static constexpr int kExecutionOrder = -1000;

    static Ref<GameManager> gm;
    static Event<> OnLanguageSwitch;

    bool originalInstance = false;
    std::string language;
    float lastTimeScale = 1;
    bool googleConnected = false;
    bool paused = false;
    bool firstLaunch = false;
    bool levelUIRemoved = false;
    bool menuLoaded = false;
    bool menuPreloaded = false;
    bool levelPreloaded = false;

    // Components of the same object; they live exactly as long as it.
    LocalizationManager* lang = nullptr;
    GooglePlayManager* google = nullptr;
    MusicManager* music = nullptr;
    SoundManager* sound = nullptr;
    PopupManager* popup = nullptr;
    NativeShare* share = nullptr;
    BackButton* back = nullptr;
    ItemsManager* im = nullptr;
    LevelsManager* levels = nullptr;
    PromoCodesManager* promo = nullptr;

    // Controllers of scenes that come and go; test them for presence.
    Ref<MainMenuManager> mm;
    Ref<LevelManager> lm;

    int coins = 0;
    int superCoins = 0;

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;

    void LoadDefault();
    void Pause();
    void Resume();
    void ChangeLanguage(const std::string& newLanguage);
    void CallChangeLanguage();
    void OnSceneLoaded(Scene& scene, LoadMode mode);
    void LoadGameplay(Scene& scene);
    void LoadMainMenu(Scene& scene);

  private:
    int sceneLoadedSubscription_ = 0;
};

}  // namespace vh
