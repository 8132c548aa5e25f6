/*
 * Names the colour and raycast fields for reflection; Image adds its own.
 */
#include "engine/ui/graphic.hpp"

#include "engine/serial/reflect.hpp"

namespace vh {

void Graphic::Reflect(Reflector& r) {
    r.Field("color", color);
    r.Field("raycastTarget", raycastTarget);
}

}  // namespace vh
