// Box2D asserts (aborting the game) or fills its world with NaN on values that are not
// finite or are far out of range. Whatever a scene or the game hands it, the world steps
// on and every body stays somewhere finite.
#include <cmath>
#include <limits>

#include "engine/physics/edge_collider2d.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace vh::test {
namespace {

using Box2DBoundsTest = PhysicsTest;

TEST_F(Box2DBoundsTest, ValuesOutOfRangeOrNoNumberNeverReachTheWorld) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        std::function<void(GameObject*)> make;
    } cases[] = {
        {"huge circle", [this](GameObject* o) { Circle(o, 3e38f); }},
        {"huge negative circle", [this](GameObject* o) { Circle(o, -3e38f); }},
        {"edge far out",
         [](GameObject* o) {
             o->AddComponent<EdgeCollider2D>()->SetPoints({{0, 0}, {3e38f, 0}, {0, 3e38f}});
         }},
        {"position far out",
         [this](GameObject* o) {
             o->transform.SetPosition(Vec3{3e38f, -3e38f, 0});
             Box(o, {1, 1});
         }},
        {"turned without end",
         [this, inf](GameObject* o) {
             o->transform.SetRotation(inf);
             Box(o, {1, 1});
         }},
        {"velocity without end",
         [this, inf](GameObject* o) {
             Box(o, {1, 1});
             o->GetComponent<Rigidbody2D>()->SetVelocity({inf, NAN});
             o->GetComponent<Rigidbody2D>()->SetAngularVelocity(inf);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = Object(c.name, {0, 5});
        auto* body = FloatingBody(o);
        body->SetBullet(true);
        c.make(o);
        Step(10);
        const Vec2 at = body->position();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << at.x << ", " << at.y;
        EXPECT_TRUE(std::isfinite(o->transform.Rotation()));
        t.world.DestroyNow(*o);
    }
}

}  // namespace
}  // namespace vh::test
