#pragma once
// What a solid contact handler receives: the other collider and body, where the two
// touch and how fast they met. Valid only during the handler call.
#include <vector>

#include "engine/math/vec.hpp"

namespace vh {

class Collider;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;            // world position, metres
    Vec2 normal;           // unit, from the other collider towards this one
    float separation = 0;  // negative while overlapping
};

struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody2D* rigidbody = nullptr;  // the other collider's body; null for a body-less one
    Collider* ownCollider = nullptr;   // the collider on this side of the contact
    // Velocity of the other body minus this one's, at the moment the contact began (m/s).
    Vec2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;  // empty on exit

    GameObject& gameObject() const;  // the other collider's object
};

}  // namespace vh
