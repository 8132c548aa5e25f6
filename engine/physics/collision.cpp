/*
 * Looks up the object through collider, which must not be null.
 */
#include "engine/physics/collision.hpp"

#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

GameObject& Collision::gameObject() const {
    return collider->gameObject();
}

}  // namespace vh
