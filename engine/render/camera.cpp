/*
 * Finds the active camera of the current world and converts points between world units and screen
 * pixels. Both conversions use the view rectangle from ViewHalfExtents, centred on the camera's
 * position, and flip y because world y points up.
 */
#include "engine/render/camera.hpp"

#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {

Camera* Camera::Main() {
    World* w = World::CurrentOrNull();
    if (!w) return nullptr;
    for (GameObject* o : w->FindAllWithTag("MainCamera"))
        if (auto* cam = o->GetComponent<Camera>(); cam && cam->IsActiveAndEnabled()) return cam;
    return nullptr;
}

Vec2 Camera::ViewHalfExtents() const {
    const Input& in = world().input;
    // A screen height of zero takes 16:9 instead of dividing by it.
    float aspect =
        in.screenHeight > 0 ? float(in.screenWidth) / float(in.screenHeight) : 16.f / 9.f;
    return {orthographicSize * aspect, orthographicSize};
}

Vec3 Camera::WorldToScreen(Vec3 p) const {
    const Input& in = world().input;
    Vec3 c = transform().Position();
    Vec2 half = ViewHalfExtents();
    // With orthographicSize 5 on a 1280 x 720 screen, half is about 8.89 by 5, and the camera's
    // own position lands at (640, 360).
    float sx = (p.x - c.x + half.x) / (2 * half.x) * float(in.screenWidth);
    float sy = (1 - (p.y - c.y + half.y) / (2 * half.y)) * float(in.screenHeight);
    return {sx, sy, p.z - c.z};
}

Vec3 Camera::ScreenToWorld(Vec3 s) const {
    const Input& in = world().input;
    Vec3 c = transform().Position();
    Vec2 half = ViewHalfExtents();
    float x = c.x - half.x + s.x / float(in.screenWidth) * 2 * half.x;
    float y = c.y - half.y + (1 - s.y / float(in.screenHeight)) * 2 * half.y;
    return {x, y, c.z + s.z};
}

void Camera::Reflect(Reflector& r) {
    r.Field("orthographicSize", orthographicSize);
    r.Field("backgroundColor", backgroundColor);
}

}  // namespace vh
