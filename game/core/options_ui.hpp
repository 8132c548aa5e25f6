#pragma once
// Handlers of the options popup: the mute toggles with their icons, the version, the
// games-service sign-in with its look, language, credits and the progress reset. Most
// play the UI sound first. Its template holds under "Placeholder": "Audio/Music/MusicIcon",
// "Audio/Sound/SoundIcon", "Version", "Google/GoogleText" and
// "GoogleActions/Leaderboard/LeaderboardIcon", "GoogleActions/Achievements/AchievementsIcon".
#include <string>

#include "engine/scene/game_object.hpp"
#include "game/ui/ui_handlers.hpp"

namespace vh {

class Image;

class OptionsUI : public UiHandlers {
  public:
    void Start() override;
    void OnDestroy() override;

    // Shows "Sign in" or "Sign out" and dims the leaderboard and achievement icons while
    // signed out.
    void RefreshGoogleLogin(bool connected);
    void Credits();
    void GooglePlayLogin();
    // Only while signed in; they never start a sign-in from here.
    void OpenLeaderboard();
    void OpenAchievements();
    void SelectLanguage();
    void ResetProgress();

    static void RegisterActions();
    void Reflect(Reflector& r) override;

  private:
    GameObject* Placeholder();
    Ref<GameObject> placeholder;
    Ref<Image> musicIcon;
    Ref<Image> soundIcon;
    // The icons the players showed before this popup opened (the pause screen's), given
    // back when it closes so that they keep following the toggles.
    Ref<Image> previousMusicIcon;
    Ref<Image> previousSoundIcon;
};

}  // namespace vh
