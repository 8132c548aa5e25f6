#include "tools/levelcheck/camera_framing.hpp"

#include "engine/scene/world.hpp"
#include "game/camera/camera_movement.hpp"

namespace vh {

CameraFraming FramingOf(const CameraMovement& camera) {
    // The camera's own framing for the screen the level was loaded on.
    const Input& screen = camera.world().input;
    CameraFraming f;
    f.home = camera.HomeView(screen.screenWidth, screen.screenHeight);
    f.halfView = (f.home.max - f.home.min) * 0.5f;
    const Vec2 swipe = camera.SwipeRange(screen.screenWidth, screen.screenHeight);
    f.canSwipe = camera.SwipeAllowed() && swipe.y > swipe.x;
    f.swipeMinX = swipe.x;
    f.swipeMaxX = swipe.y;
    return f;
}

}  // namespace vh
