#pragma once
// The parts of a PhysicsWorld, for the physics module's own files.
#include <box2d/b2_world.h>

#include "engine/physics/body_sync.hpp"
#include "engine/physics/collider_sync.hpp"
#include "engine/physics/contact_events.hpp"
#include "engine/physics/contact_refresh.hpp"
#include "engine/physics/joint_sync.hpp"
#include "engine/physics/layer_collision_matrix.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/trigger_sweep.hpp"
#include "engine/physics/world_queries.hpp"

namespace vh {

struct PhysicsWorld::Impl {
    explicit Impl(b2Vec2 gravity);

    // Declared first, so the syncs unlink their components before the world goes.
    b2World world;
    LayerCollisionMatrix matrix;
    ContactEvents events;
    BodySync bodies{world};
    ColliderSync colliders{world};
    JointSync joints{world};
    TriggerSweep sweep{world, events};
    ContactRefresh refresh{world};
    WorldQueries queries{world};
    bool dirty = true;

    // Removes the body of rb with everything hanging on it.
    void DestroyBody(Rigidbody2D& rb);
};

}  // namespace vh
