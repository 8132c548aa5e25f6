#pragma once
// The touch area over the credits list: a press or a drag pauses the scrolling of the
// CreditsScroll on the parent object.
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace vh {

class CreditsScroll;

class CreditsControls : public Behaviour, public PointerHandler {
  public:
    void Awake() override;
    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { Pause(); }
    void OnBeginDrag(const PointerEvent&) override { Pause(); }
    void OnDrag(const PointerEvent&) override { Pause(); }

  private:
    void Pause();
    Ref<CreditsScroll> cs;
};

}  // namespace vh
