#pragma once
// Our vectors to Box2D's and back.
#include <box2d/box2d.h>

#include "engine/math/vec.hpp"

namespace vh {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace vh
