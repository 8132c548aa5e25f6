#include "tools/levelcheck/camera_framing.hpp"

#include "game/camera/camera_movement.hpp"

namespace vh {

CameraFraming FramingOf(const CameraMovement& camera, int levelNumber) {
    CameraFraming f;
    // Set on creation: the view's half extents at the default size for this screen, and
    // home, where the view's left edge meets the thrower's side of the level.
    f.halfView = camera.cameraBounds;
    f.home = {camera.endPos - f.halfView, camera.endPos + f.halfView};
    // Level 1 teaches the throw; its view never moves by hand.
    f.canSwipe = levelNumber != 1 && camera.mapLimits.y >= camera.mapLimits.x;
    f.swipeMinX = camera.mapLimits.x;
    f.swipeMaxX = camera.mapLimits.y;
    return f;
}

}  // namespace vh
