#pragma once
// How a level's camera frames the level on a screen of a given shape (aspect = width /
// height). A level scene sets its camera for a 16:9 screen: the orthographic size, the
// camera's y, the intro's start framing and the camera x range of a swipe. Wider screens
// keep the size and show more of the level on the right; narrower ones raise every size
// until the view is as wide as at 16:9, keeping the bottom edges, so what a level shows
// at 16:9 stays on screen at 4:3. The home view's left edge lies at x = -8 on every screen.
#include "engine/math/vec.hpp"
#include "engine/physics/bounds.hpp"

namespace vh {

struct ScreenFraming {
    static constexpr float kReferenceAspect = 16.f / 9;
    static constexpr float kHomeLeftEdge = -8;
    // Swipe speeds are set for a screen this many pixels high.
    static constexpr float kReferenceHeight = 720;

    float size = 5;  // orthographic size of the home view at 16:9
    float y = 0;     // camera y of the home view at 16:9
    Vec2 startPos;   // intro camera position at 16:9 and size `size`
    float startSize = 1;
    Vec2 mapLimits;  // smallest and largest camera x of a swipe at 16:9

    // Factor on every size: 1 at 16:9 and wider.
    float Zoom(float aspect) const;
    float DefaultSize(float aspect) const { return size * Zoom(aspect); }
    Vec2 Home(float aspect) const;
    float StartSize(float aspect) const { return startSize * Zoom(aspect); }
    Vec2 StartPosition(float aspect) const;
    // The home view's x always lies inside, so a swipe never starts with a jump.
    Vec2 SwipeLimits(float aspect) const;
    // World units the camera travels per pixel dragged, for a speed set at 16:9 and
    // kReferenceHeight: the view moves as far under the finger on any screen.
    float SwipeUnitsPerPixel(float swipeSpeed, float aspect, int screenHeight) const;

    static Bounds View(Vec2 centre, float orthographicSize, float aspect);
};

}  // namespace vh
