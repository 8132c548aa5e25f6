#pragma once
// The shop's spear parts and which of them the player owns and has selected.
#include "engine/scene/component.hpp"

namespace vh {

class ItemsManager : public Behaviour {
public:

};

}  // namespace vh
