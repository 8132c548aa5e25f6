#pragma once
// What a replay shows over the level, and the viewer's way out of it: the
// "ReplayControls" overlay (the REPLAY badge, skip to the end, exit) above the level's
// interface. None of its images is a raycast target, so the recorded pointer never
// presses them; only the viewer's own input, which the replayed game never sees, does.
#include "engine/scene/game_object.hpp"

namespace vh {

class Input;

class ReplayControls {
  public:
    enum class Choice { None, Skip, Exit };

    // Opens the overlay (logged when its template is missing).
    void Open();
    // What the viewer chose this frame: a click released on a button, or Escape to exit.
    Choice Read(const Input& viewer);

  private:
    bool Released(const Input& viewer, const char* button);
    Ref<GameObject> overlay_;
};

}  // namespace vh
