#pragma once
// Result of a physics query along a ray. Pointers stay valid until objects are destroyed
// (end of frame); keep a Ref to hold on to a hit collider longer.
#include "engine/math/vec.hpp"

namespace vh {

class Collider;
class Rigidbody2D;

struct RaycastHit2D {
    Collider* collider = nullptr;      // null: nothing hit
    Rigidbody2D* rigidbody = nullptr;  // the collider's body; null for a body-less collider
    Vec2 point;                        // world position of the hit
    Vec2 normal;                       // unit surface normal at the hit (-direction inside)
    float distance = 0;                // metres from the origin
    float fraction = 0;                // distance / the cast length (infinite: kMaxCastDistance)

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace vh
