#pragma once
// Shows the frame rate on a label as "FPS - 60", refreshed once a game second. While the
// game is paused the second does not pass, so the label keeps its last value.
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/text.hpp"

namespace vh {

// Whole frames per second, exact halves to the even neighbour (59.5 -> 60, 58.5 -> 58).
int RoundFrameRate(float framesPerSecond);

class FpsCounter : public Behaviour {
  public:
    Ref<Text> Fps;

    void Start() override;
    void Reflect(Reflector& r) override;

  private:
    Co UpdateFps();
};

}  // namespace vh
