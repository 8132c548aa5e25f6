/*
 * Asks the physics world what lies along a ray, under a point or within a circle, against a fixed
 * row of three colliders. SetUp builds that row, and the tests aim rays and circles at its edges
 * and gaps so that expected distances follow from simple sums. Some queries go to the installed
 * world and others through the static Physics2D calls, which must also answer when no physics is
 * installed. No step is run before a query.
 */
#include <gtest/gtest.h>

#include "engine/physics/edge_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace vh::test {
namespace {

constexpr int kGround = 8;
constexpr int kEnemy = 10;

class QueriesTest : public PhysicsTest {
  protected:
    // Left to right along y = 0: a thick ground block, an enemy trigger, a far wall.
    void SetUp() override {
        // On y = 0 the ground covers x = -1..1, the enemy 3.5..4.5 and the wall 7.5..8.5. Expected
        // values below depend on these edges, so moving or resizing an object changes them. Ground
        // and wall share a layer.
        ground = Object("Ground", {0, 0});
        ground->layer = kGround;
        groundBox = Box(ground, {2, 2});
        enemy = Object("Enemy", {4, 0});
        enemy->layer = kEnemy;
        Box(enemy, {1, 1}, true);
        wall = Object("Wall", {8, 0});
        wall->layer = kGround;
        Box(wall, {1, 4});
    }
    GameObject* ground;
    BoxCollider2D* groundBox;
    GameObject* enemy;
    GameObject* wall;
};

TEST_F(QueriesTest, ARayStartingInsideAColliderHitsItAtTheOrigin) {
    RaycastHit2D hit = physics->Raycast({0.5f, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, groundBox);
    EXPECT_EQ(hit.point, (Vec2{0.5f, 0}));
    EXPECT_EQ(hit.distance, 0);
    // Inside a collider there is no surface to take a normal from, so it is the ray direction
    // reversed.
    EXPECT_EQ(hit.normal, (Vec2{-1, 0}));

    auto all = physics->RaycastAll({0.5f, 0}, {1, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->gameObject().name, "Ground");
    EXPECT_EQ(all[1].collider->gameObject().name, "Enemy");
    // From the start at 0.5 to the enemy's left edge at 3.5.
    EXPECT_NEAR(all[1].distance, 3, 1e-4f);
    EXPECT_NEAR(all[1].point.x, 3.5f, 1e-4f);
    EXPECT_EQ(all[2].collider->gameObject().name, "Wall");
}

TEST_F(QueriesTest, ARayFromOutsideMeetsTheSurface) {
    // The direction has length 2 on purpose: distance still comes out in world units, -5 to -1
    // being 4, and fraction is that over the maximum, 4 / 10 = 0.4.
    RaycastHit2D hit = physics->Raycast({-5, 0}, {2, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, groundBox);
    EXPECT_NEAR(hit.point.x, -1, 1e-4f);
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.4f, 1e-4f);
    EXPECT_EQ(hit.normal, (Vec2{-1, 0}));
    EXPECT_FALSE(physics->Raycast({-5, 0}, {1, 0}, 3.9f)) << "short of it";
    EXPECT_FALSE(physics->Raycast({-5, 0}, {0, 0})) << "no direction, nothing hit";
}

struct MaskCase {
    const char* name;
    unsigned mask;
    const char* firstHit;  // "" = nothing
};

class MaskTest : public QueriesTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskTest, OnlyLayersInTheMaskAreHit) {
    // Starts in the gap between ground and enemy. With only the ground layer in the mask, the ray
    // must go through the enemy and on to the wall.
    RaycastHit2D hit = Physics2D::Raycast({2, 0}, {1, 0}, Physics2D::kInfinity, GetParam().mask);
    EXPECT_EQ(hit ? hit.collider->gameObject().name : std::string(), GetParam().firstHit);
}

INSTANTIATE_TEST_SUITE_P(Masks, MaskTest,
                         ::testing::Values(MaskCase{"All", ~0u, "Enemy"},
                                           MaskCase{"GroundOnly", 1u << kGround, "Wall"},
                                           MaskCase{"EnemyOnly", 1u << kEnemy, "Enemy"},
                                           MaskCase{"OtherLayer", 1u << 3, ""},
                                           MaskCase{"None", 0u, ""}),
                         CaseName());

TEST_F(QueriesTest, TriggersAreHitUnlessQueriesSkipThem) {
    EXPECT_TRUE(Physics2D::queriesHitTriggers());
    // With triggers skipped, the ray passes the enemy and reaches the wall. The setting is static
    // and is turned back on below.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(physics->Raycast({2, 0}, {1, 0}).collider->gameObject().name, "Wall");
    EXPECT_EQ(physics->OverlapPoint({4, 0}), nullptr);
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_EQ(physics->OverlapPoint({4, 0})->gameObject().name, "Enemy");
}

TEST_F(QueriesTest, RaycastAllNamesAColliderOnceAtItsNearestHit) {
    GameObject* fence = Object("Fence", {-3, 0});
    // Points are relative to the fence at x = -3, giving upright edges at -3 and -3.5 joined at
    // the top. The ray crosses both, yet only the nearer one may be listed. Its length of 6 ends
    // at x = 0, inside the ground and short of the enemy.
    fence->AddComponent<EdgeCollider2D>()->SetPoints({{0, -1}, {0, 1}, {-0.5f, 1}, {-0.5f, -1}});
    auto all = physics->RaycastAll({-6, 0}, {1, 0}, 6);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->gameObject().name, "Fence");
    EXPECT_NEAR(all[0].point.x, -3.5f, 1e-4f);
    EXPECT_EQ(all[1].collider, groundBox);
}

TEST_F(QueriesTest, OverlapPointAndCircleFindWhatCoversThem) {
    EXPECT_EQ(physics->OverlapPoint({0, 0.9f}), groundBox);
    EXPECT_EQ(physics->OverlapPoint({0, 1.1f}), nullptr);
    EXPECT_EQ(physics->OverlapPoint({0, 0}, 1u << kEnemy), nullptr);
    // Radius 0.9 around x = 2 reaches 1.1..2.9 and touches nothing; 1.6 reaches 0.4..3.6 and
    // touches both ground and enemy.
    EXPECT_EQ(physics->OverlapCircle({2, 0}, 0.9f), nullptr);
    EXPECT_EQ(physics->OverlapCircleAll({2, 0}, 1.6f).size(), 2u);
    EXPECT_TRUE(groundBox->OverlapPoint({0.9f, 0.9f}));
    // A point outside is brought to the nearest edge, here the right side at x = 1 with y
    // unchanged.
    EXPECT_NEAR(groundBox->ClosestPoint({3, 0.5f}).x, 1, 1e-4f);
    EXPECT_NEAR(groundBox->ClosestPoint({3, 0.5f}).y, 0.5f, 1e-4f);
    EXPECT_EQ(groundBox->ClosestPoint({0.2f, 0.1f}), (Vec2{0.2f, 0.1f})) << "inside";
}

TEST_F(QueriesTest, AQueryRightAfterCreationSeesTheNewCollider) {
    GameObject* coin = Object("Coin", {0, 5});
    Circle(coin, 0.5f, true);
    // No step or frame has run since the coin was made, so the query itself must take account of
    // pending colliders.
    EXPECT_EQ(physics->OverlapPoint({0, 5})->gameObject().name, "Coin");
}

// A plain TEST, since the fixture would install physics. The static calls must give empty results
// and the default gravity.
TEST(Physics2DWithoutPhysics, FindsNothingAndKeepsDefaults) {
    TestWorld t;
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::gravity(), (Vec2{0, -9.81f}));
}

}  // namespace
}  // namespace vh::test
