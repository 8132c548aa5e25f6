#pragma once
// A pressable element. A click runs the handlers from the scene file in order, then the
// ones code added. While held it looks pressed (a little smaller and darker). Only an
// interactable, active and enabled button reacts.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/clickable.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace vh {

// One handler of a scene file: a registered method (UiActions) called with the target.
struct ButtonHandler {
    Ref<GameObject> target;
    std::string method;
    std::string argument;
    void Reflect(Reflector& r);
};

class Button : public Behaviour, public Clickable, public PointerHandler {
  public:
    bool interactable = true;
    std::vector<ButtonHandler> onClick;

    void AddListener(std::function<void()> listener);
    // Removes what code added; the scene file's handlers stay.
    void RemoveAllListeners();
    void Click() override;
    bool IsHeld() const { return held_; }

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { held_ = false; }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnDisable() override { held_ = false; }
    void Reflect(Reflector& r) override;

  private:
    std::vector<std::function<void()>> listeners_;
    bool held_ = false;
};

}  // namespace vh
