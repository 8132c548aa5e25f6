#include "game/camera/screen_framing.hpp"

#include <algorithm>

namespace vh {

float ScreenFraming::Zoom(float aspect) const {
    return aspect > 0 ? std::max(1.f, kReferenceAspect / aspect) : 1;
}

Vec2 ScreenFraming::Home(float aspect) const {
    const float s = DefaultSize(aspect);
    return {s * aspect + kHomeLeftEdge, y + s - size};
}

Vec2 ScreenFraming::StartPosition(float aspect) const {
    // Taller than at 16:9 by the zoom, on the same bottom edge, which never lies below
    // the home view's.
    return {startPos.x, std::max(startPos.y, y) + StartSize(aspect) - size};
}

Vec2 ScreenFraming::SwipeLimits(float aspect) const {
    // The scene's limits say which world x the view's edges reach at 16:9.
    const float referenceHalfWidth = size * kReferenceAspect;
    const float halfWidth = DefaultSize(aspect) * aspect;
    const float home = Home(aspect).x;
    return {std::min(mapLimits.x - referenceHalfWidth + halfWidth, home),
            std::max(mapLimits.y + referenceHalfWidth - halfWidth, home)};
}

float ScreenFraming::SwipeUnitsPerPixel(float swipeSpeed, float aspect, int screenHeight) const {
    if (screenHeight <= 0) return swipeSpeed;
    return swipeSpeed * Zoom(aspect) * kReferenceHeight / float(screenHeight);
}

Bounds ScreenFraming::View(Vec2 centre, float orthographicSize, float aspect) {
    const Vec2 half{orthographicSize * aspect, orthographicSize};
    return {centre - half, centre + half};
}

}  // namespace vh
