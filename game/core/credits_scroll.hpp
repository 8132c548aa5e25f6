#pragma once
// The credits list that scrolls up by itself: `Speed` interface units (screen pixels)
// per frame, not scaled by the frame time, until its upper edge has travelled its own
// height. A touch or drag pauses it; it moves again `PauseCooldown` game seconds after
// the last one, and it also waits that long after the popup opens. The list is the
// rectangle "CreditsScroll/Credits" under this object.
#include "engine/scene/component.hpp"
#include "engine/scene/coroutine.hpp"
#include "engine/scene/object.hpp"

namespace vh {

class RectTransform;

class CreditsScroll : public Behaviour {
  public:
    Ref<RectTransform> Content;
    bool ScrollPaused = false;
    float Speed = 1;
    float PauseCooldown = 1;

    void Awake() override;
    void Update() override;
    void PauseScroll();
    void Reflect(Reflector& r) override;

  private:
    Co UnpauseScroll();
    CoHandle UnpauseScrollCo;
};

}  // namespace vh
