#pragma once
// The games service: sign-in, leaderboards and achievements.
#include "engine/scene/component.hpp"

namespace vh {

class GooglePlayManager : public Behaviour {
  public:
    bool initialized = false;

    // Sets the client up once; the first arrival in the main menu calls it.
    void Initialize();
    void Reflect(Reflector& r) override;
};

}  // namespace vh
