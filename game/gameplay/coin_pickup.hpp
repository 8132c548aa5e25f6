#pragma once
// A coin a flying spear collects (tag "Coin"). Its number is the seventh character of its
// name ("Coin (1)" .. "Coin (9)"); the level's record remembers it collected, so it does
// not come back in later attempts.
#include "engine/scene/component.hpp"

namespace vh {

class CoinPickup : public Behaviour {
  public:
    int reward = 1;  // coins added to the player's balance
    bool pickedUp = false;

    void Awake() override;
    void Pickup();

    void Reflect(Reflector& r) override;

  private:
    void Remember();
};

}  // namespace vh
