#pragma once
// Something an interface draws (images, labels). A graphic that is a raycast target
// catches the pointer: the press goes to the nearest handler (button, field, scroll
// list) on it or above it, and the world below never sees it.
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"

namespace vh {

class UiPainter;

class Graphic : public Behaviour {
  public:
    Color color{};
    bool raycastTarget = true;

    virtual void Paint(UiPainter& painter) = 0;
    void Reflect(Reflector& r) override;
};

}  // namespace vh
