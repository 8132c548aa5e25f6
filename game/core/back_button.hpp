#pragma once
// The platform's back key (Escape on the desktop).
#include "engine/scene/component.hpp"

namespace vh {

class BackButton : public Behaviour {
public:
    int timesPressed = 0;
};

}  // namespace vh
