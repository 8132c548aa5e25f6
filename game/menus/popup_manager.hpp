#pragma once
// Opens, queues and closes the game's popups. Until the popup screens exist, a request is
// written to the log, so callers already ask for them by kind.
#include <functional>
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

using ActionDelegate = std::function<void()>;

class PopupManager : public Behaviour {
  public:
    // Asks for the popup of that kind ("quit", "shopItem", "info", ...).
    void Popup(const std::string& popup, const std::string& info = "", bool forceShow = false,
               ActionDelegate action = {}, const std::string& actionText = "");
    // Redraws the balance a currency popup shows.
    void RefreshAmount(GameObject* popup);
    // The once-per-run daily-reward check of the first main menu.
    void CheckDailyReward() {}
};

}  // namespace vh
