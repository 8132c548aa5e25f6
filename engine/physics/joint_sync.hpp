#pragma once
// Keeps the Box2D revolute joints of the HingeJoint2D components. A joint without a
// connected body hangs on a static anchor body at the world origin.
#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <vector>

namespace vh {

class HingeJoint2D;
class Rigidbody2D;

class JointSync {
  public:
    explicit JointSync(b2World& world);
    ~JointSync();
    JointSync(const JointSync&) = delete;
    JointSync& operator=(const JointSync&) = delete;

    void Enlist(HingeJoint2D& joint);
    void Forget(HingeJoint2D& joint);
    const std::vector<HingeJoint2D*>& joints() const { return joints_; }

    // Makes or remakes the marked joints (all waiting ones with retry = true).
    void Sync(bool retry);
    // Removes every joint on rb; joints connected to rb stay off until given a new body.
    void DetachFrom(const Rigidbody2D& rb);

  private:
    void Build(HingeJoint2D& j);
    void Remove(HingeJoint2D& j);

    b2World& world_;
    b2Body* anchor_;  // the world side of joints without a connected body
    std::vector<HingeJoint2D*> joints_;
};

}  // namespace vh
