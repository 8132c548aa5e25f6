#pragma once
// A text label of the interface. "<br>" breaks a line. With autoSize the font shrinks
// (down to fontSizeMin) until the text fits its rectangle, never above fontSizeMax.
#include <string>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"

namespace vh {

enum class TextAlign { Left, Center, Right };

class Text : public Behaviour {
public:
    std::string text;
    std::string font;      // cooked font file name; "" = the game's main font
    std::string material;  // style preset (outline, shadow)
    float fontSize = 36;
    bool autoSize = false;
    float fontSizeMin = 10;
    float fontSizeMax = 72;
    Color color{};
    TextAlign alignment = TextAlign::Center;
    std::vector<float> margin = {0, 0, 0, 0};  // left, top, right, bottom
    float characterSpacing = 0;
    float wordSpacing = 0;

    void Reflect(Reflector& r) override;
};

}  // namespace vh
