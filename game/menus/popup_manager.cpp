#include "game/menus/popup_manager.hpp"

#include "engine/core/log.hpp"

namespace vh {

void PopupManager::Popup(const std::string& popup, const std::string& info, bool, ActionDelegate,
                         const std::string&) {
    Log::Info("Popup \"" + popup + "\" requested" + (info.empty() ? "" : ": " + info));
}

void PopupManager::RefreshAmount(GameObject*) {}

}  // namespace vh
