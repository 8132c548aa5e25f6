#pragma once
// Starts the application: seeds automatic sign-in at the first launch, applies the fixed
// display settings and opens the main menu.
#include "engine/scene/component.hpp"

namespace vh {

class LaunchManager : public Behaviour {
  public:
    void Start() override;
    Co Launch();
    // Of the fixed settings, this platform has the target frame rate, vertical sync and
    // screen sleep; the rest (shadows, anti-aliasing, texture and detail levels) have
    // nothing to act on in a 2D sprite renderer.
    static void SetSettings();
};

}  // namespace vh
