#include "engine/ui/canvas_painter.hpp"

#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_walk.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_pass.hpp"
#include "engine/ui/ui_painter.hpp"

namespace vh {

void PaintCanvases(World& world, Renderer& renderer) {
    // Painting moves nothing: each element's rectangle is worked out once for all its
    // graphics, children and clips.
    LayoutPass pass;
    for (Canvas* canvas : RootCanvasesInDrawOrder(world)) {
        UiPainter painter(renderer, canvas->sortingOrder);
        for (Graphic* g : GraphicsInDrawOrder(*canvas)) {
            painter.Begin(*g);
            g->Paint(painter);
        }
    }
}

}  // namespace vh
