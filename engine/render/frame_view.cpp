/*
 * Builds the frame's world-to-screen view from the main camera, or leaves FrameView's defaults
 * when there is none.
 */
#include "engine/render/frame_view.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

FrameView ViewOfMainCamera(int width, int height) {
    FrameView view;
    view.width = float(width);
    view.height = float(height);
    if (Camera* cam = Camera::Main()) {
        view.hasCamera = true;
        view.background = cam->backgroundColor;
        view.centre = cam->transform().Position().xy() + cam->drawOffset;
        // orthographicSize is half the visible height: 720 pixels at size 5 give 72 per unit.
        view.pixelsPerUnit = view.height / (2 * std::max(cam->orthographicSize, 0.01f));
    }
    return view;
}

}  // namespace vh
