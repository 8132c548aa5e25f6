#pragma once
// Brings Box2D's contacts up to date with the poses a step produced, so the begins and ends
// a step caused are heard after it instead of at the start of the next one. Box2D would
// refresh every contact of an awake body (a zero-length step does); this refreshes those
// of bodies that moved since Begin() and those not touching (new pairs among them), in the
// order Box2D keeps them, since the others would come out exactly as they are. A contact
// whose boxes no longer overlap ends here like any other and is removed by the next step,
// without a second event.
#include <box2d/b2_world.h>

#include <vector>

namespace vh {

class Rigidbody2D;

class ContactRefresh {
  public:
    explicit ContactRefresh(b2World& world) : world_(world) {}

    // Notes the poses of the bodies that can move in the coming step (every body in the
    // world that is not static is one of bodies).
    void Begin(const std::vector<Rigidbody2D*>& bodies);
    // Refreshes the contacts that may have changed since; the world's contact listener
    // hears the begins and ends.
    void End();

  private:
    struct Before {
        const b2Body* body;
        b2Transform pose;
    };
    void FindStale();

    b2World& world_;
    std::vector<Before> before_;
    std::vector<b2Contact*> stale_;  // by address
};

}  // namespace vh
