#pragma once
// What the level camera shows at home and how far a swipe takes it, in world units, from
// the camera controller's own numbers for the screen the level was loaded on. The one place
// that reads them.
#include "engine/math/vec.hpp"
#include "engine/physics/bounds.hpp"

namespace vh {

class CameraMovement;

struct CameraFraming {
    Bounds home;            // the view at home, where every throw starts
    bool canSwipe = false;  // the level lets the player swipe the view sideways
    float swipeMinX = 0;    // the camera's x range under a swipe (its y stays home's)
    float swipeMaxX = 0;
    Vec2 halfView;  // half width and half height of the view at its default size
};

CameraFraming FramingOf(const CameraMovement& camera);

}  // namespace vh
