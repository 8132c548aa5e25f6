#pragma once
// The social SDK (PlatformServices::Social()): started once per run on the kept application
// object, activates the app, stops game time while the SDK covers the game, and can log
// one app event (Event1, for a control in a scene: "FacebookManager.Event1").
#include "engine/scene/component.hpp"

namespace vh {

class FacebookManager : public Behaviour {
  public:
    bool initialized = false;

    void Start() override;
    void InitCallback();
    // Game time stands still while hidden. Shown again, it runs at 1 unless the player had
    // paused the game, which stays paused.
    void OnHideUnity(bool isGameShown);
    void Event1();

    static void RegisterActions();
    void Reflect(Reflector& r) override;
};

}  // namespace vh
