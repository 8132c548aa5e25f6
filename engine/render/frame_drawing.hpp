#pragma once
// One frame as it reaches the output: every draw turned into screen pixels, in the order
// it is drawn. Tiled strips are already cut into their pieces, what lies wholly off the
// output (or outside its clip) is left out, and so is everything under the last opaque
// draw that covers the whole output; what an opaque band across the bottom of the output
// hides is cut off by the clip. A backend only turns the items into its calls.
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
    int texture = -1;   // SpriteTexture::id; -1 fills dest with the colour
    PixelRect source;   // texture pixels; unused by fills
    ScreenRect dest;    // before turning; whole pixels when unturned
    float angle = 0;    // degrees clockwise on screen, about centre
    Vec2 centre;        // relative to dest's corner
    bool flipX = false;
    bool flipY = false;
    Color color;        // multiplies the texture; alpha fades
    PixelRect clip;     // screen pixels the draw is cut to; empty = none
    bool tilePiece = false;  // part of a tiled strip: always from the plain texture
    bool opaque = false;     // hides everything under dest
};

struct FrameDrawing {
    int width = 0, height = 0;  // of the output, pixels
    Color background;
    bool clear = true;  // false when an opaque item covers the whole output
    std::vector<DrawItem> items;
};

// The drawing of a frame's sorted commands seen through view (whose size is the output's).
// describe gives a texture's size and opacity (id < 0: none; drawn as a fill).
FrameDrawing ResolveDraws(const std::vector<DrawCommand>& sorted, const FrameView& view,
                          const std::function<SpriteTexture(int)>& describe);

}  // namespace vh
