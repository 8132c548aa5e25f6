#pragma once
// Draws the graphics of one canvas through the renderer, in screen space, with the
// transforms of their objects, the clip of scroll lists and the pressed look of buttons.
#include <optional>

#include "engine/render/renderer.hpp"
#include "engine/ui/ui_rect.hpp"

namespace vh {

class Graphic;
class Transform;

class UiPainter {
  public:
    UiPainter(Renderer& renderer, int sortingOrder) : renderer_(renderer), order_(sortingOrder) {}

    Renderer& renderer() { return renderer_; }
    // The graphic whose pieces the next draws are.
    void Begin(Graphic& graphic);
    // Draws texture (-1 = a solid fill) over a part of the graphic's local quad: pixels
    // around its pivot, y down.
    void DrawLocal(const UiRect& local, int texture, PixelRect region, Color color);

  private:
    Renderer& renderer_;
    int order_;
    const Transform* transform_ = nullptr;
    std::optional<UiRect> clip_;
    const Transform* pressedButton_ = nullptr;
};

}  // namespace vh
