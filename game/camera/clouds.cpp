/*
 * Shifts the object's x by a fixed amount per physics step and leaves its y and depth as they are.
 */
#include "game/camera/clouds.hpp"

#include "engine/scene/transform.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {

void Clouds::FixedUpdate() {
    Vec3 p = transform().Position();
    p.x += speed;
    transform().SetPosition(p);
}

void Clouds::Reflect(Reflector& r) {
    r.Field("speed", speed);
}

}  // namespace vh
