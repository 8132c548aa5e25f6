#pragma once
// A fixture's user data points at its collider.
#include <box2d/b2_fixture.h>

namespace vh {

class Collider;

inline Collider* ColliderOf(const b2Fixture* f) {
    // Box2D 2.4 only offers user data through a non-const accessor.
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
// Layer the fixture was built with (its collider object's layer at that time).
int FixtureLayer(const b2Fixture* f);

}  // namespace vh
