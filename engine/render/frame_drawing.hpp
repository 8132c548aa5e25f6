#pragma once
// One frame as it reaches the output: every draw turned into screen pixels, in the order
// it is drawn. Tiled strips are already cut into their pieces, and what cannot show is
// left out: what lies wholly off the output or outside its clip, and what later opaque
// draws hide. Opaque rows that run across the whole output down to its bottom (the
// ground, a scenery layer's lower part, the fill below it; side by side pieces count
// together) hide everything drawn before them there: earlier draws are cut off above
// them by the clip, or left out. A backend only turns the items into its calls.
#include <functional>
#include <vector>

#include "engine/render/draw_command.hpp"
#include "engine/render/frame_view.hpp"

namespace vh {

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;  // pixels, origin top-left, y down
    float right() const { return x + w; }
    float bottom() const { return y + h; }
};

struct DrawItem {
    int texture = -1;  // SpriteTexture::id; -1 fills dest with the colour
    PixelRect source;  // texture pixels; unused by fills
    ScreenRect dest;   // before turning; whole pixels when unturned
    float angle = 0;   // degrees clockwise on screen, about centre
    Vec2 centre;       // relative to dest's corner
    bool flipX = false;
    bool flipY = false;
    Color color;             // multiplies the texture; alpha fades
    PixelRect clip;          // screen pixels the draw is cut to; empty = none
    bool tilePiece = false;  // part of a tiled strip: always from the plain texture
    // Screen row from which the item hides all under it, down to dest's bottom (its
    // opaque lower rows); at or past the bottom when it hides nothing.
    float opaqueFrom = 1e30f;
};

struct FrameDrawing {
    int width = 0, height = 0;  // of the output, pixels
    Color background;
    bool clear = true;  // false when opaque items cover the whole output
    std::vector<DrawItem> items;
};

// The drawing of a frame's sorted commands seen through view (whose size is the output's).
// describe gives a texture's size and opaque rows (id < 0: none; drawn as a fill).
FrameDrawing ResolveDraws(const std::vector<DrawCommand>& sorted, const FrameView& view,
                          const std::function<SpriteTexture(int)>& describe);

}  // namespace vh
