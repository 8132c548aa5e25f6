#pragma once
// Handlers of the level's buttons (in-play, pause and end screens). Which button calls
// which handler is set in the level scene; most play the UI sound first.
#include <string>

#include "engine/scene/object.hpp"
#include "game/ui/ui_handlers.hpp"

namespace vh {

class Image;

class LevelUI : public UiHandlers {
  public:
    // The pause screen's mute icons; shown to the players so a toggle redraws them.
    Ref<Image> musicIcon;
    Ref<Image> soundIcon;

    void Start() override;
    void Pause();
    void Resume();
    // Loads the next level when it is open and in the build; otherwise only the UI sound
    // plays.
    void Continue();
    void Restart();
    void Options();
    void MainMenu();
    void ShareScore();
    void OpenLeaderboard();
    void OpenAchievements();
    void BuyCoins();
    void BuySuperCoins();

    // Registers the handlers by name for the scene files' buttons ("LevelUI.Pause", ...).
    static void RegisterActions();
    void Reflect(Reflector& r) override;
};

}  // namespace vh
