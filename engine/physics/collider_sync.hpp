#pragma once
// Keeps the fixtures of the colliders: each collider's pieces become fixtures of the
// nearest body at or above its object, or of a static body of its own. Before each step
// it notices what game code changed around them (the object's pose relative to its body,
// its scale, its layer, a new parent) and updates the fixtures.
#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <vector>

namespace vh {

class Collider;
class Rigidbody2D;

class ColliderSync {
  public:
    explicit ColliderSync(b2World& world) : world_(world) {}
    ~ColliderSync();
    ColliderSync(const ColliderSync&) = delete;
    ColliderSync& operator=(const ColliderSync&) = delete;

    void Enlist(Collider& collider);
    // Removes the fixtures and drops the component.
    void Forget(Collider& collider);
    const std::vector<Collider*>& colliders() const { return colliders_; }

    // Marks for an update every collider in the world whose surroundings changed since its
    // build; moves colliders' own static bodies to their objects. Returns whether any
    // changed. Colliders of bodies out of the world wait until their body is back.
    bool CheckChanges();
    // Rebuilds or updates the marked colliders and those of the returned bodies that
    // changed while away; with rehome, every collider looks for its body again.
    void Sync(bool rehome, const std::vector<const Rigidbody2D*>& returned);
    // Removes the fixtures of every collider on rb and marks them for a new home.
    void DetachFrom(const Rigidbody2D& rb);
    // Fixtures of colliders on layer a or b look at the layer matrix again.
    void Refilter(int layerA, int layerB);

    static const std::vector<b2Fixture*>& FixturesOf(const Collider& collider);
    static int LayerOf(const Collider& collider);

  private:
    // Whether c's fixtures no longer fit its surroundings; moves its own static body along.
    bool Changed(Collider& c);
    bool Outdated(Collider& c);
    void Build(Collider& c);
    void RemoveFixtures(Collider& c);
    void ReleaseOwnBody(Collider& c);

    b2World& world_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody2D*> massChanged_;
};

}  // namespace vh
