#pragma once
// Orthographic 2D camera. orthographicSize is half the view height in world units; the
// width follows the screen's aspect. Screen coordinates are pixels with the origin at
// the top-left and y pointing down, as the window and pointer report them.
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"

namespace vh {

class Camera : public Behaviour {
  public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Rgba255(120, 190, 235);
    // World units the drawn picture is moved by (a shake). Only drawing reads it: the
    // camera's position and the conversions below stay as they are.
    Vec2 drawOffset;

    // The active camera on the object tagged "MainCamera", if any.
    static Camera* Main();

    Vec2 ViewHalfExtents() const;  // half width, half height in world units
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;

    void Reflect(Reflector& r) override;
};

}  // namespace vh
