#include "game/menus/popup_manager.hpp"

#include "engine/core/log.hpp"

namespace vh {

void PopupManager::Popup(const std::string& popup, const std::string&, bool, ActionDelegate,
                         const std::string&) {
    Log::Info("Popup \"" + popup + "\" requested");
}

void PopupManager::RefreshAmount(GameObject*) {}

}  // namespace vh
