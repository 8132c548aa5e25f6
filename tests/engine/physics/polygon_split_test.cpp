/*
 * Feeds outlines to SplitPolygon and checks the convex pieces that come back. Each case gives the
 * expected piece count, total area and concavity, and one parameterised test checks them together
 * with the size and winding of each piece. Comparing summed areas catches gaps and overlaps that a
 * piece count alone would miss.
 */
#include "engine/physics/polygon_split.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vh {
namespace {

// Shoelace sum with its sign kept: counter-clockwise is positive, clockwise negative. The unit
// square adds 0 + 1 + 1 + 0 = 2, halved to 1. The modulo closes the outline from the last point to
// the first.
float Area(const std::vector<Vec2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice * 0.5f;
}

struct SplitCase {
    const char* name;
    std::vector<Vec2> outline;
    size_t pieces;  // 0: rejected
    float area;     // of all pieces together
    bool concave;
};

class PolygonSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(PolygonSplitTest, OutlinesBecomeConvexPiecesOfTheSameArea) {
    const SplitCase& c = GetParam();
    PolygonSplit split = SplitPolygon(c.outline);
    ASSERT_EQ(split.pieces.size(), c.pieces) << split.problem;
    EXPECT_EQ(split.concave, c.concave);
    // A problem text is present exactly when the outline is rejected; the loop below then adds
    // nothing, which matches the area 0 of those cases.
    EXPECT_EQ(split.problem.empty(), c.pieces > 0);
    float total = 0;
    for (const auto& piece : split.pieces) {
        EXPECT_GE(piece.size(), 3u);
        EXPECT_LE(piece.size(), 8u);
        EXPECT_GT(Area(piece), 0) << "counter-clockwise";
        total += Area(piece);
    }
    EXPECT_NEAR(total, c.area, 1e-4f);
}

// Corners lie on the unit circle, so the area is n/2 * sin(360/n degrees); 12 sides give 6 * 0.5 =
// 3.
std::vector<Vec2> RegularPolygon(int n) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i) p.push_back(Rotate({1, 0}, 360.f * i / n));
    return p;
}

// The convex 12-gon needs two pieces because one may have at most 8 corners. The L has 6 corners
// and comes back as 6 - 2 = 4 triangles.
INSTANTIATE_TEST_SUITE_P(
    Outlines, PolygonSplitTest,
    ::testing::Values(
        SplitCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1, false},
        SplitCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1, false},
        SplitCase{"ClosedWithRepeatedFirstPoint", {{0, 0}, {1, 0}, {1, 1}, {0, 0}}, 1, 0.5f, false},
        SplitCase{"TwelveSidedIsFanned", RegularPolygon(12), 2, 3.0f, false},
        SplitCase{"LShapeIsCut", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4, 3, true},
        SplitCase{"TwoPoints", {{0, 0}, {1, 0}}, 0, 0, false},
        SplitCase{"Collinear", {{0, 0}, {1, 0}, {2, 0}}, 0, 0, false},
        SplitCase{"BowTie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0, 0, false}),
    [](const ::testing::TestParamInfo<SplitCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vh
