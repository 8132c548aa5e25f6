#pragma once
// Stages and levels with their saved results.
#include "engine/scene/component.hpp"

namespace vh {

class LevelsManager : public Behaviour {
public:

};

}  // namespace vh
