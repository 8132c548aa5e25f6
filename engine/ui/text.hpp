#pragma once
// A text label of the interface. "<br>" breaks a line; lines wrap inside the element's
// rectangle less the margins (left, top, right, bottom). With autoSize the font takes
// the largest size between fontSizeMin and fontSizeMax at which the text fits. Sizes,
// margins are canvas units; spacings are hundredths of the font size added between
// characters and to spaces. A material naming "Outline" and/or "Shadow" draws that
// effect in effectColor. Labels let presses through unless raycastTarget is set.
#include <string>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text_layout.hpp"

namespace vh {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string font;      // cooked font file name; "" = the game's main font
    std::string material;  // style preset (outline, shadow)
    float fontSize = 36;
    bool autoSize = false;
    float fontSizeMin = 10;
    float fontSizeMax = 72;
    TextAlign alignment = TextAlign::Center;
    TextVerticalAlign verticalAlignment = TextVerticalAlign::Middle;
    std::vector<float> margin = {0, 0, 0, 0};  // left, top, right, bottom
    float characterSpacing = 0;
    float wordSpacing = 0;
    Color effectColor = Color::Rgba255(40, 24, 16);

    // The lines and pixel size the label shows at its current rectangle.
    TextBlock Layout();
    void Paint(UiPainter& painter) override;
    void Reflect(Reflector& r) override;
};

}  // namespace vh
