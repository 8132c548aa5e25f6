#pragma once
// Opens, queues and closes the game's popups.
#include "engine/scene/component.hpp"

namespace vh {

class PopupManager : public Behaviour {
public:
    // The once-per-run daily-reward check of the first main menu.
    void CheckDailyReward() {}
};

}  // namespace vh
