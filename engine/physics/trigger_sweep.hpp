#pragma once
// Continuous detection for the triggers of bullet bodies, which Box2D leaves out (sensor
// fixtures get no time of impact). Begin() notes where each such body starts the step;
// End() casts rays along the path of each of its trigger fixtures (from the centre and
// the corners, start pose to end pose). Every collider crossed that the trigger does not
// touch at the end of the step gets an enter and an exit; the enters and exits Box2D
// reported for it get their position along the path. Events are then delivered in
// path order.
#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <vector>

namespace vh {

class Collider;
class ContactEvents;
class Rigidbody2D;

class TriggerSweep {
  public:
    TriggerSweep(b2World& world, ContactEvents& events) : world_(world), events_(events) {}

    void Begin(const std::vector<Rigidbody2D*>& bodies);
    void End();

  private:
    void Sweep(b2Body& body, const b2Transform& from);
    void SweepCollider(Collider& self, const b2Transform& from, const b2Transform& to);

    b2World& world_;
    ContactEvents& events_;
    struct Start {
        b2Body* body;
        b2Transform pose;
    };
    std::vector<Start> starts_;
    size_t firstEvent_ = 0;  // queue position where this step's events begin
};

}  // namespace vh
