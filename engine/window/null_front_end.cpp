/*
 * Lets the game run with no window: canvases are still painted through a renderer, input still
 * gets a screen size, and screenshots are refused with a warning.
 */
#include "engine/window/null_front_end.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/input.hpp"
#include "engine/ui/canvas_painter.hpp"

namespace vh {

NullFrontEnd::NullFrontEnd() {
    renderer_.AddPainter(&PaintCanvases);
}

bool NullFrontEnd::PumpEvents(Input& input) {
    input.screenWidth = renderer_.Width();
    input.screenHeight = renderer_.Height();
    return true;
}

bool NullFrontEnd::SaveScreenshot(const std::string& file) {
    Log::Warning("No renderer in this run; screenshot " + file + " not written");
    return false;
}

}  // namespace vh
