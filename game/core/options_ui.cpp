/*
 * Connects the buttons, icons and labels of a popup to the managers held by the game manager.
 * Start lends the popup's two mute icons to the music and sound players, and OnDestroy hands the
 * earlier ones back. The sign-in look is set by RefreshGoogleLogin, which Start calls with the
 * current state; a press on the sign-in button passes this object to the service manager and
 * leaves the look alone.
 */
#include "game/core/options_ui.hpp"

#include "engine/platform/application.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_actions.hpp"
#include "game/audio/music_manager.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/services/google_play_manager.hpp"
#include "game/ui/ui_parts.hpp"

namespace vh {
namespace {
constexpr float kDimmedAlpha = 100.f / 255.f;

// Gives false while there is no game manager, so callers may dereference GameManager::gm after a
// true result.
bool SignedIn() {
    return GameManager::gm && GameManager::gm->googleConnected;
}

// Shows `mine` to the player instead of the icon it showed, kept in `previous`.
template <class Player>
void Lend(Player* player, Ref<Image> Player::*icon, Image* mine, Ref<Image>& previous) {
    if (!player) return;
    // The old icon has to be kept before the next line overwrites it, or GiveBack would have
    // nothing to restore.
    previous = player->*icon;
    player->*icon = mine;
    player->RefreshIcons();
}

// Gives the player its earlier icon back while it still shows `mine`.
template <class Player>
void GiveBack(Player* player, Ref<Image> Player::*icon, const Ref<Image>& mine,
              const Ref<Image>& previous) {
    // Leaves the player alone when there is no earlier icon or when a different icon has taken the
    // place of `mine`. An empty slot is refilled like one that still shows `mine`.
    if (!player || !previous || (player->*icon && player->*icon != mine)) return;
    player->*icon = previous;
    player->RefreshIcons();
}
}  // namespace

GameObject* OptionsUI::Placeholder() {
    // Found on first use and then kept, so RefreshGoogleLogin also works when it is called before
    // Start.
    if (!placeholder) placeholder = FindPart(gameObject(), "Placeholder");
    return placeholder.get();
}

void OptionsUI::Start() {
    GameObject* holder = Placeholder();
    // Stands before the manager check, so without a game manager the sign-in part still gets its
    // signed-out look.
    RefreshGoogleLogin(SignedIn());
    GameManager* gm = GameManager::gm.get();
    if (!gm || !holder) return;
    musicIcon = PartImage(*holder, "Audio/Music/MusicIcon");
    soundIcon = PartImage(*holder, "Audio/Sound/SoundIcon");
    Lend(gm->music, &MusicManager::musicIcon, musicIcon.get(), previousMusicIcon);
    Lend(gm->sound, &SoundManager::soundIcon, soundIcon.get(), previousSoundIcon);
    SetPartText(*holder, "Version", "V" + Application::Version());
}

void OptionsUI::OnDestroy() {
    GameManager* gm = GameManager::gm.get();
    if (!gm) return;
    GiveBack(gm->music, &MusicManager::musicIcon, musicIcon, previousMusicIcon);
    GiveBack(gm->sound, &SoundManager::soundIcon, soundIcon, previousSoundIcon);
}

void OptionsUI::RefreshGoogleLogin(bool connected) {
    GameObject* holder = Placeholder();
    if (!holder) return;
    SetPartLocalized(*holder, "Google/GoogleText", connected ? "signOut" : "signIn");
    // Only the alpha differs between the two states: 1 when connected, otherwise 100/255, about
    // 0.39. An icon missing from the template is skipped.
    for (const char* icon : {"GoogleActions/Leaderboard/LeaderboardIcon",
                             "GoogleActions/Achievements/AchievementsIcon"})
        if (Image* image = PartImage(*holder, icon))
            image->color = Color{1, 1, 1, connected ? 1.f : kDimmedAlpha};
}

void OptionsUI::Credits() {
    PlayUISFX();
    OpenPopup("credits", "", true);
}

void OptionsUI::GooglePlayLogin() {
    PlayUISFX();
    GameManager* gm = GameManager::gm.get();
    if (!gm || !gm->google) return;
    // The connection state at the moment of the press picks the direction, so one button serves
    // for both signing in and signing out.
    if (gm->googleConnected)
        gm->google->LogOut(this);
    else
        gm->google->Login(this);
}

void OptionsUI::OpenLeaderboard() {
    PlayUISFX();
    if (SignedIn() && GameManager::gm->google) GameManager::gm->google->ShowLeaderboard(-1);
}

void OptionsUI::OpenAchievements() {
    PlayUISFX();
    if (SignedIn() && GameManager::gm->google) GameManager::gm->google->ShowAchievements();
}

void OptionsUI::SelectLanguage() {
    PlayUISFX();
    OpenPopup("language", "", false);
}

void OptionsUI::ResetProgress() {
    PlayUISFX();
    OpenPopup("confirm", "reset", true);
}

// The names given here are the keys by which the handlers are found, so renaming one means
// changing whatever refers to it by that string.
void OptionsUI::RegisterActions() {
    RegisterShared("OptionsUI");
    UiActions::Register("OptionsUI.Credits", &OptionsUI::Credits);
    UiActions::Register("OptionsUI.GooglePlayLogin", &OptionsUI::GooglePlayLogin);
    UiActions::Register("OptionsUI.OpenLeaderboard", &OptionsUI::OpenLeaderboard);
    UiActions::Register("OptionsUI.OpenAchievements", &OptionsUI::OpenAchievements);
    UiActions::Register("OptionsUI.SelectLanguage", &OptionsUI::SelectLanguage);
    UiActions::Register("OptionsUI.ResetProgress", &OptionsUI::ResetProgress);
}

void OptionsUI::Reflect(Reflector& r) {
    r.Field("placeholder", placeholder);
}

}  // namespace vh
