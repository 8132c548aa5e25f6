/*
 * Gives screens a common set of button handlers and registers them as UI actions. The link and
 * mute handlers play the UI sound first, then act.
 */
#include "game/ui/ui_handlers.hpp"

#include "engine/ui/ui_actions.hpp"
#include "game/audio/music_manager.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/ui/web_link.hpp"

namespace vh {

void UiHandlers::PlaySfx(const std::string& sfxName) {
    SoundManager::Play(sfxName);
}

void UiHandlers::PlayUISFX() {
    PlaySfx("UISFX");
}

void UiHandlers::OpenLink(const std::string& link) {
    // Played before the link is checked, so a refused link still gives the press its sound.
    PlayUISFX();
    OpenWebLink(link);
}

void UiHandlers::ToggleMusicMute() {
    // Requested before the toggle, while the old mute state still applies.
    PlayUISFX();
    if (GameManager::gm && GameManager::gm->music) GameManager::gm->music->ToggleMute();
}

void UiHandlers::ToggleSoundMute() {
    PlayUISFX();
    if (GameManager::gm && GameManager::gm->sound) GameManager::gm->sound->ToggleMute();
}

void UiHandlers::RegisterShared(const std::string& screen) {
    // The screen's name is only a prefix; the part after the dot is the same for all screens, and
    // buttons are bound by the whole name.
    UiActions::Register(screen + ".PlaySfx", &UiHandlers::PlaySfx);
    UiActions::Register(screen + ".PlayUISFX", &UiHandlers::PlayUISFX);
    UiActions::Register(screen + ".OpenLink", &UiHandlers::OpenLink);
    UiActions::Register(screen + ".ToggleMusicMute", &UiHandlers::ToggleMusicMute);
    UiActions::Register(screen + ".ToggleSoundMute", &UiHandlers::ToggleSoundMute);
}

}  // namespace vh
