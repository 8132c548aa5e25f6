/*
 * Paints root canvases back to front, each with a painter of its own; graphics under a nested
 * canvas are painted with the root's sortingOrder.
 */
#include "engine/ui/canvas_painter.hpp"

#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_walk.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_painter.hpp"

namespace vh {

void PaintCanvases(World& world, Renderer& renderer) {
    for (Canvas* canvas : RootCanvasesInDrawOrder(world)) {
        UiPainter painter(renderer, canvas->sortingOrder);
        for (Graphic* g : GraphicsInDrawOrder(*canvas)) {
            painter.Begin(*g);
            g->Paint(painter);
        }
    }
}

}  // namespace vh
