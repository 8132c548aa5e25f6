#pragma once
// Where world space lands on the output this frame: the one place drawing turns world
// units into screen pixels (origin top-left, y down), from the main camera.
#include "engine/math/vec.hpp"

namespace vh {

struct FrameView {
    bool hasCamera = false;
    Color background = Color::Rgba255(20, 24, 40);
    Vec2 centre;  // of the view, world units (the camera's, moved by its draw offset)
    float pixelsPerUnit = 72;
    float width = 0, height = 0;  // pixels

    Vec2 ToScreen(Vec2 p) const {
        return {(p.x - centre.x) * pixelsPerUnit + width / 2,
                height / 2 - (p.y - centre.y) * pixelsPerUnit};
    }
};

// The view of the current world's main camera on an output of width x height pixels;
// without a camera, no world view (hasCamera false) over the default background.
FrameView ViewOfMainCamera(int width, int height);

}  // namespace vh
