#pragma once
// Draws one sprite at its object's pose. A sprite is a cooked PNG under sprites/ named
// without extension; 100 px are one world unit; the pivot is a fraction of the sprite
// (0.5, 0.5 = centre). Drawing order: sortingOrder, then depth (z, nearer last), then
// creation. Draw mode "tiled" repeats the sprite over size (world units): ground strips.
#include <string>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"

namespace vh {

enum class SpriteDrawMode { Simple, Tiled };

struct SpriteRef {
    std::string assetName;  // "" = no sprite
    bool operator==(const SpriteRef&) const = default;
};

class SpriteRenderer : public Behaviour {
  public:
    SpriteRef sprite;
    Color color{};
    int sortingOrder = 0;
    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // world units covered in tiled mode

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vh
