#pragma once
// A rectangle on the screen in pixels: origin top-left, y down, like the pointer.
#include "engine/math/vec.hpp"

namespace vh {

struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;

    float right() const { return x + w; }
    float bottom() const { return y + h; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    UiRect Intersect(const UiRect& o) const;
    bool operator==(const UiRect&) const = default;
};

inline UiRect UiRect::Intersect(const UiRect& o) const {
    float l = x > o.x ? x : o.x, t = y > o.y ? y : o.y;
    float r = right() < o.right() ? right() : o.right();
    float b = bottom() < o.bottom() ? bottom() : o.bottom();
    return {l, t, r > l ? r - l : 0, b > t ? b - t : 0};
}

}  // namespace vh
