#pragma once
// Keeps the Box2D bodies of the Rigidbody2D components: makes them when a component
// first comes alive, applies its settings, takes over poses that game code wrote to the
// transforms before a step, holds frozen axes and writes poses back after it.
#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <vector>

namespace vh {

class Rigidbody2D;

class BodySync {
  public:
    explicit BodySync(b2World& world) : world_(world) {}
    ~BodySync();
    BodySync(const BodySync&) = delete;
    BodySync& operator=(const BodySync&) = delete;

    void Enlist(Rigidbody2D& rb);
    // Drops the component; its body must already be gone (DestroyBody).
    void Forget(Rigidbody2D& rb);
    const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }
    // Those whose body is in the world (made and simulated), in the same order.
    const std::vector<Rigidbody2D*>& InWorld();

    // Applies changed components. Returns true when a body was made (colliders and
    // joints below it must look for their body again).
    bool Sync();
    // The bodies the last Sync put back into the world (new ones among them).
    const std::vector<const Rigidbody2D*>& returned() const { return returned_; }
    // Fixtures and joints of the body must have been removed first.
    void DestroyBody(Rigidbody2D& rb);
    // Explicit mass over what the fixtures' densities give.
    static void ApplyMass(Rigidbody2D& rb);
    static b2Body* BodyOf(const Rigidbody2D& rb);

    // Game-code moves (transforms, MovePosition) and frozen axes, before b2World::Step.
    void BeforeStep(float dt);
    // Frozen axes back, then poses to transforms, parents before children.
    void AfterStep();

  private:
    void Create(Rigidbody2D& rb);
    void Apply(Rigidbody2D& rb);
    void TakeOverTransform(Rigidbody2D& rb);
    // Takes over a pose game code gave the transform since the last sync.
    void TakeOverMove(Rigidbody2D& rb);
    // Forces and impulses added while the body was not in the world.
    static void ApplyPending(Rigidbody2D& rb);
    // MovePosition and MoveRotation: velocities that get there in dt, restored after.
    void StartMove(Rigidbody2D& rb, float dt);

    b2World& world_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Rigidbody2D*> inWorld_;
    bool inWorldStale_ = true;
    std::vector<const Rigidbody2D*> returned_;
    struct Mover {
        Rigidbody2D* rb;
        b2Vec2 velocity;  // restored after the step
        float angularVelocity;
    };
    std::vector<Mover> movers_;
    struct WriteBack {
        int depth;
        int index;  // keeps the order of equal depths
        Rigidbody2D* rb;
    };
    std::vector<WriteBack> writeOrder_;
};

}  // namespace vh
