#pragma once
// What a module asks to draw: a sprite, a part of one or a fill, in world or screen space.
#include "engine/math/vec.hpp"

namespace vh {

// A loaded sprite. id < 0 means no texture; a sprite whose file is missing still gets a
// valid id (it draws as a placeholder) and found = false.
struct SpriteTexture {
    int id = -1;
    int width = 0;   // pixels
    int height = 0;  // pixels
    bool found = false;
    bool opaque = false;      // every pixel at full alpha: it hides what lies under it
    int opaqueRowsBelow = 0;  // rows along the bottom wholly at full alpha
};

// A part of a texture in pixels, origin at its top-left. An empty rect is the whole texture.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect&) const = default;
};

enum class DrawSpace {
    World,   // through the main camera, 100 px per world unit at scale 1
    Screen,  // window pixels, origin top-left, drawn over the world
};

struct DrawCommand {
    int texture = -1;  // SpriteTexture::id; -1 fills the quad with the colour
    PixelRect region;  // part of the texture; empty = all of it
    DrawSpace space = DrawSpace::World;
    Vec2 position;    // of the pivot: world units, or screen pixels for Screen
    float depth = 0;  // world z; larger is farther, drawn first among equal sorting orders
    // Drawn size before scale: world units for World, pixels for Screen. Zero = the
    // region's pixel size (divided by 100 for World). Negative scale mirrors.
    Vec2 size;
    Vec2 scale{1, 1};
    // Pivot as a fraction of the quad: (0, 0) bottom-left, (0.5, 0.5) centre, (1, 1) top-right.
    Vec2 pivot{0.5f, 0.5f};
    float rotation = 0;  // degrees counter-clockwise as seen on screen, about the pivot
    Color color;         // multiplies the texture; alpha fades
    bool flipX = false;
    bool flipY = false;
    // Repeats the region at its natural size over size instead of stretching it (both
    // times scale): ground strips.
    bool tiled = false;
    // Screen pixels the draw is cut to (scroll lists); empty = none.
    PixelRect clip;
    int sortingOrder = 0;
    // Breaks remaining ties (e.g. the submitter's CreationSequence()); equal ones keep
    // the order of submission.
    unsigned long long sequence = 0;
};

}  // namespace vh
