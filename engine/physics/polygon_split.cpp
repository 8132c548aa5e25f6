/*
 * Turns a raw outline into convex pieces that one Box2D polygon each can hold. SplitPolygon first
 * drops repeated points, then rejects outlines that are too short, flat or self-crossing, and
 * makes the rest counter-clockwise. That order matters: the convexity test and the ear clipping
 * both read a positive turn as a convex corner. A convex outline is kept or fanned, any other goes
 * through Triangulate.
 */
#include "engine/physics/polygon_split.hpp"

#include <algorithm>
#include <cmath>

namespace vh {
namespace {

constexpr float kSamePoint = 1e-4f;
constexpr size_t kMaxPiecePoints = 8;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

// Shoelace sum, positive for counter-clockwise: a unit square gives 1, or -1 when listed
// clockwise.
float SignedArea(const std::vector<Vec2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) twice += Cross(p[i], p[(i + 1) % p.size()]);
    return twice * 0.5f;
}

// Each segment must have the other's ends strictly on opposite sides, so touching or collinear
// segments don't count as crossing.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Turn(a, b, c), d2 = Turn(a, b, d), d3 = Turn(c, d, a), d4 = Turn(c, d, b);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 &&
           d4 != 0;
}

bool CrossesItself(const std::vector<Vec2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

// Needs a, b, c counter-clockwise; points on the border count as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

std::vector<std::vector<Vec2>> Fan(const std::vector<Vec2>& p) {
    std::vector<std::vector<Vec2>> pieces;
    // Neighbouring pieces share a spoke from p[0], hence steps of 6: 10 points give 0..7 and then
    // 0, 7, 8, 9.
    for (size_t i = 1; i + 1 < p.size(); i += kMaxPiecePoints - 2) {
        std::vector<Vec2> piece{p[0]};
        for (size_t k = i; k < std::min(p.size(), i + kMaxPiecePoints - 1); ++k)
            piece.push_back(p[k]);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Ear clipping of a counter-clockwise simple polygon.
bool Triangulate(std::vector<Vec2> p, std::vector<std::vector<Vec2>>& out) {
    while (p.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < p.size() && !clipped; ++i) {
            Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            if (Turn(a, b, c) <= 0) continue;
            bool empty = true;
            for (const Vec2& q : p)
                if (q != a && q != b && q != c && InTriangle(q, a, b, c)) empty = false;
            if (!empty) continue;
            // A sliver is still cut off the outline but not output, since Box2D would assert on
            // it.
            if (std::fabs(Turn(a, b, c)) * 0.5f >= kMinPolygonArea) out.push_back({a, b, c});
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
        }
        // No ear was found, so looping again would never end; out may already hold pieces, which
        // the caller clears.
        if (!clipped) return false;
    }
    if (std::fabs(SignedArea(p)) >= kMinPolygonArea) out.push_back(p);
    return true;
}

}  // namespace

PolygonSplit SplitPolygon(const std::vector<Vec2>& outline) {
    PolygonSplit result;
    std::vector<Vec2> p;
    for (Vec2 v : outline)
        if (p.empty() || Vec2::Distance(p.back(), v) > kSamePoint) p.push_back(v);
    if (p.size() > 1 && Vec2::Distance(p.front(), p.back()) <= kSamePoint) p.pop_back();
    if (p.size() < 3) {
        result.problem = "fewer than 3 distinct points";
        return result;
    }
    if (std::fabs(SignedArea(p)) < kMinPolygonArea) {
        result.problem = "no area";
        return result;
    }
    if (CrossesItself(p)) {
        result.problem = "the outline crosses itself";
        return result;
    }
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    bool convex = true;
    // The small negative tolerance lets nearly straight corners pass as convex despite rounding.
    for (size_t i = 0; i < p.size() && convex; ++i)
        convex = Turn(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) >= -1e-7f;
    if (convex) {
        if (p.size() <= kMaxPiecePoints)
            result.pieces.push_back(p);
        else
            result.pieces = Fan(p);
        return result;
    }
    result.concave = true;
    if (!Triangulate(p, result.pieces)) {
        result.pieces.clear();
        result.problem = "the outline cannot be cut into triangles";
    }
    return result;
}

}  // namespace vh
