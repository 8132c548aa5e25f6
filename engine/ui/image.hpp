#pragma once
// A sprite (or a plain colour when it has none) filling its element's rectangle.
//   preserveAspect  fit the sprite inside the rectangle without stretching it
//   Sliced          9-slice: border (left, top, right, bottom, sprite pixels) keeps the
//                   corners at their size and stretches the middle; panels, buttons
//   Filled          shows fillAmount (0..1) of the sprite from fillOrigin: bars
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_rect.hpp"

namespace vh {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };
enum class FillOrigin { LeftOrBottom, RightOrTop };

class Image : public Graphic {
  public:
    SpriteRef sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    std::vector<float> border = {0, 0, 0, 0};  // left, top, right, bottom
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::LeftOrBottom;
    float fillAmount = 1;

    void Paint(UiPainter& painter) override;
    void Reflect(Reflector& r) override;

  private:
    void PaintSliced(UiPainter& painter, const UiRect& rect, int texture, int width, int height);
    void PaintFilled(UiPainter& painter, const UiRect& rect, int texture, int width, int height);
};

}  // namespace vh
