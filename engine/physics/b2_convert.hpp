#pragma once
// Our vectors to Box2D's and back. Box2D asserts, or turns its whole world into NaN, on a
// value that is not finite, and loses all precision far out: everything handed to it goes
// through these, which keep it finite and within kMaxB2Value (a non-finite value reads 0).
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/math/vec.hpp"

namespace vh {

// Metres, metres per second, newtons: far beyond any level, well inside float precision.
constexpr float kMaxB2Value = 1e6f;

inline float ToB2(float v) {
    return std::isfinite(v) ? std::clamp(v, -kMaxB2Value, kMaxB2Value) : 0.f;
}
inline b2Vec2 ToB2(Vec2 v) {
    return {ToB2(v.x), ToB2(v.y)};
}
// Degrees (or degrees per second) to radians.
inline float ToB2Angle(float degrees) {
    return ToB2(degrees) * kDegToRad;
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace vh
