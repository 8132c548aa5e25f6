#pragma once
// Plays the named sound effects.
#include "engine/scene/component.hpp"

namespace vh {

class SoundManager : public Behaviour {
public:

};

}  // namespace vh
