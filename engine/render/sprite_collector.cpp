/*
 * Copies the state of sprite renderers into draw commands and hands them to the renderer. The
 * submit pass takes a snapshot of the world's frame list, so commands go out in creation order,
 * one for each renderer that names a sprite.
 */
#include "engine/render/sprite_collector.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

DrawCommand SpriteDraw(const SpriteRenderer& sprite, Renderer& renderer) {
    const Transform& t = sprite.transform();
    Vec3 position = t.Position();
    DrawCommand d;
    // The lookup is skipped for an empty name, so a caller that does not filter gets texture -1.
    d.texture =
        sprite.sprite.assetName.empty() ? -1 : renderer.FindSprite(sprite.sprite.assetName).id;
    d.position = position.xy();
    d.depth = position.z;
    d.scale = t.LossyScale();
    d.rotation = t.Rotation();
    d.pivot = sprite.pivot;
    d.color = sprite.color;
    d.flipX = sprite.flipX;
    d.flipY = sprite.flipY;
    d.sortingOrder = sprite.sortingOrder;
    d.sequence = sprite.CreationSequence();
    // Size is copied in tiled mode only; a simple draw keeps the command's default.
    if (sprite.drawMode == SpriteDrawMode::Tiled) {
        d.tiled = true;
        d.size = sprite.size;
    }
    return d;
}

void SubmitWorldSprites(World& world, Renderer& renderer) {
    std::vector<SpriteRenderer*> sprites;
    world.FrameListOf<SpriteRenderer>().Snapshot(sprites);
    for (SpriteRenderer* s : sprites) {
        // A renderer without a sprite draws nothing (no placeholder: nothing is missing).
        if (s->sprite.assetName.empty()) continue;
        renderer.Submit(SpriteDraw(*s, renderer));
    }
}

}  // namespace vh
