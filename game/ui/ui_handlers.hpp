#pragma once
// Button handlers every screen shares: sound effects, links and the two mute toggles.
// A screen's handler class derives from this and registers them under its own name
// ("OptionsUI.PlaySfx", ...).
#include <string>

#include "engine/scene/component.hpp"

namespace vh {

class UiHandlers : public Behaviour {
  public:
    // The effect at volume factor 1; no UI sound of its own.
    void PlaySfx(const std::string& sfxName);
    void PlayUISFX();
    // The UI sound, then the link when it is a web address.
    void OpenLink(const std::string& link);
    // The UI sound, then the toggle.
    void ToggleMusicMute();
    void ToggleSoundMute();

    static void RegisterShared(const std::string& screen);
};

}  // namespace vh
