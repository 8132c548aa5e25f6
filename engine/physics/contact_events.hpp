#pragma once
// Box2D's contact listener: counts touching fixture pairs per collider pair, queues one
// enter when a pair's first fixture pair begins and one exit when its last one ends,
// and delivers the queue after the step. Nothing here changes the Box2D world.
#include <box2d/b2_world_callbacks.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/object.hpp"

namespace vh {

class Collider;

class ContactEvents : public b2ContactListener {
  public:
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

    struct Event {
        Kind kind;
        Ref<Collider> a, b;
        // Solid enters: manifold points with the normal from a to b, and the velocities.
        std::vector<ContactPoint2D> points;
        Vec2 velocityA, velocityB;
        // Position along a swept path (0..1); events delivered in this order, stable.
        float order = 1;
        bool IsEnter() const { return kind == Kind::TriggerEnter || kind == Kind::CollisionEnter; }
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    bool Touching(const Collider& a, const Collider& b) const;
    bool TouchingLayers(const Collider& c, unsigned layerMask) const;

    std::vector<Event>& queue() { return queue_; }
    // Queues a pair's enter and exit together (a sweep saw it crossed within one step).
    void QueueCrossing(Collider& a, Collider& b, float enterOrder, float exitOrder);

    // Hands the queued events to the behaviours, in queue order; events raised meanwhile
    // wait for the next delivery.
    void Deliver();

  private:
    using PairKey = std::pair<const Collider*, const Collider*>;
    static PairKey Key(const Collider* a, const Collider* b);

    std::map<PairKey, int> touching_;  // touching fixture pairs per collider pair
    std::vector<Event> queue_;
};

}  // namespace vh
