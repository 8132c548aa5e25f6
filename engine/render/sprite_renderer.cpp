/*
 * Keeps a sprite renderer in its world's frame list between OnEnable and OnDisable, and passes its
 * fields to a reflector.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {

void SpriteRenderer::OnEnable() {
    world().FrameListOf<SpriteRenderer>().Join(*this);
}

void SpriteRenderer::OnDisable() {
    world().FrameListOf<SpriteRenderer>().Leave(*this);
}

void SpriteRenderer::Reflect(Reflector& r) {
    r.Field("sprite", sprite);
    r.Field("color", color);
    r.Field("sortingOrder", sortingOrder);
    r.Field("pivot", pivot);
    r.Field("flipX", flipX);
    r.Field("flipY", flipY);
    // The mode travels as text, filled from the enum first so that writing sees the current value.
    // On reading, any word but "tiled" gives Simple.
    std::string mode = drawMode == SpriteDrawMode::Tiled ? "tiled" : "simple";
    r.Field("drawMode", mode);
    drawMode = mode == "tiled" ? SpriteDrawMode::Tiled : SpriteDrawMode::Simple;
    r.Field("size", size);
}

}  // namespace vh
