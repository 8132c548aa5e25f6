#include "engine/ui/text.hpp"

#include "engine/serial/reflect.hpp"

namespace vh {

void Text::Reflect(Reflector& r) {
    r.Field("text", text);
    r.Field("font", font);
    r.Field("material", material);
    r.Field("fontSize", fontSize);
    r.Field("autoSize", autoSize);
    r.Field("fontSizeMin", fontSizeMin);
    r.Field("fontSizeMax", fontSizeMax);
    r.Field("color", color);
    r.Field("alignment", alignment);
    r.Field("margin", margin);
    r.Field("characterSpacing", characterSpacing);
    r.Field("wordSpacing", wordSpacing);
}

}  // namespace vh
