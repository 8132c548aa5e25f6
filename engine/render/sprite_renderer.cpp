#include "engine/render/sprite_renderer.hpp"

#include "engine/serial/reflect.hpp"

namespace vh {

void SpriteRenderer::Reflect(Reflector& r) {
    r.Field("sprite", sprite);
    r.Field("color", color);
    r.Field("sortingOrder", sortingOrder);
    r.Field("pivot", pivot);
    r.Field("flipX", flipX);
    r.Field("flipY", flipY);
}

}  // namespace vh
