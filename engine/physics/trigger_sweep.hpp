#pragma once
// Continuous detection for the triggers of bullet bodies, which Box2D leaves out (sensor
// fixtures get no time of impact). Begin() notes where each such body starts the step;
// End() follows rays along the path of each of its trigger fixtures (from the centre and
// the corners, start pose to end pose), with one query of the world for the box around
// them all. Every collider crossed that the trigger does not touch at the end of the step
// gets an enter and an exit; the enters and exits Box2D reported for it get their position
// along the path. Events are then delivered in path order.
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
    // Nearest fractions along the rays of another collider met on the way.
    struct Crossed {
        Collider* other;
        float enter = 0, exitBack = 0;  // exitBack: from the end pose, backwards
        bool entered = false, exited = false;
        void Enter(float fraction);
        void ExitBack(float fraction);
    };
    struct Ray {
        b2Fixture* fixture;
        b2Vec2 from, to;
    };

    void Sweep(b2Body& body, const b2Transform& from);
    void SweepCollider(Collider& self, const b2Transform& from, const b2Transform& to);
    void Add(const Crossed& found);

    b2World& world_;
    ContactEvents& events_;
    // Kept between sweeps for their storage.
    std::vector<b2Vec2> samples_;
    std::vector<Ray> rays_;
    std::vector<b2Fixture*> candidates_;
    std::vector<Crossed> crossed_;
    struct Start {
        b2Body* body;
        b2Transform pose;
    };
    std::vector<Start> starts_;
    size_t firstEvent_ = 0;  // queue position where this step's events begin
};

}  // namespace vh
