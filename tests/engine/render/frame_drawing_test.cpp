/*
 * Tests the step that turns a list of draw commands into placed rectangles for the output. World
 * draws go through the camera view, screen draws are already in pixels, and whatever can't be seen
 * is dropped. Later commands lie on top of earlier ones, so an opaque one can remove or clip what
 * came before it, and can make clearing the output needless. Small builders make the commands, and
 * Describe supplies the texture facts that the hiding depends on.
 */
#include "engine/render/frame_drawing.hpp"

#include <gtest/gtest.h>

namespace vh::test {
namespace {

// A 400x300 output seeing the world at 100 pixels per unit, the origin in the middle.
FrameView View() {
    FrameView v;
    v.hasCamera = true;
    v.pixelsPerUnit = 100;
    v.width = 400;
    v.height = 300;
    return v;
}

// All 100x100 pixels; the layer is opaque in its lower 40 rows.
constexpr int kOpaque = 0, kSeeThrough = 1, kLayer = 2;

SpriteTexture Describe(int id) {
    // The last value counts the opaque rows from the bottom: all 100 for the opaque texture, 40
    // for the layer, none for the see-through one.
    return {id, 100, 100, true, id == kOpaque, id == kOpaque ? 100 : id == kLayer ? 40 : 0};
}

// The position is the centre and the size is in pixels; an empty clip means no clipping.
DrawCommand Screen(int texture, Vec2 centre, Vec2 size, PixelRect clip = {}) {
    DrawCommand d;
    d.space = DrawSpace::Screen;
    d.texture = texture;
    d.position = centre;
    d.size = size;
    d.clip = clip;
    return d;
}

DrawCommand WorldSprite(int texture, Vec2 at) {
    DrawCommand d;
    // The size is left at its default, so the texture's own size counts: 100 pixels at 100 per
    // unit make one world unit.
    d.texture = texture;
    d.position = at;
    return d;
}

bool Same(const ScreenRect& a, const ScreenRect& b) {
    // Exact comparison of floats works here because the expected values are whole pixels.
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(ResolveDraws, PlacesWorldDrawsThroughTheViewAndLeavesOutWhatCannotShow) {
    struct Case {
        const char* what;
        DrawCommand draw;
        bool drawn;
    };
    // The centre lands at x = 200 - 260 = -60. Upright, the right edge stops at -10 and nothing
    // shows; turned by 45 degrees, half the diagonal is about 70.7, so a corner gets to about x =
    // 10.7.
    DrawCommand turned = WorldSprite(kSeeThrough, {-2.6f, 0});  // corner reaches into the screen
    turned.rotation = 45;
    // The sprite below the screen has its centre at y = 150 + 210 = 360 and its top edge at 310,
    // past the last row. The partly clipped square spans x 185..205 and so crosses the clip's edge
    // at 200.
    const Case cases[] = {
        {"in view", WorldSprite(kSeeThrough, {1, 0.5f}), true},
        {"wholly left of the screen", WorldSprite(kSeeThrough, {-2.6f, 0}), false},
        {"wholly below it", WorldSprite(kSeeThrough, {0, -2.1f}), false},
        {"turned, its corner in view", turned, true},
        {"outside its clip", Screen(kSeeThrough, {50, 50}, {20, 20}, {200, 0, 100, 100}), false},
        {"partly in its clip", Screen(kSeeThrough, {195, 50}, {20, 20}, {200, 0, 100, 100}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameDrawing f = ResolveDraws({c.draw}, View(), Describe);
        EXPECT_EQ(f.items.size(), c.drawn ? 1u : 0u);
    }
    FrameDrawing f = ResolveDraws({WorldSprite(kSeeThrough, {1, 0.5f})}, View(), Describe);
    ASSERT_EQ(f.items.size(), 1u);
    // World y points up and output y down: (1, 0.5) becomes the centre (300, 100), and half of 100
    // pixels is taken off each way.
    EXPECT_TRUE(Same(f.items[0].dest, {250, 50, 100, 100}));
    EXPECT_EQ(f.items[0].source, (PixelRect{0, 0, 100, 100}));

    // Even a sprite at the origin is left out when no camera sees the world.
    FrameView noCamera = View();
    noCamera.hasCamera = false;
    EXPECT_TRUE(ResolveDraws({WorldSprite(kSeeThrough, {0, 0})}, noCamera, Describe).items.empty());
}

TEST(ResolveDraws, ATiledStripIsCutIntoPiecesFromItsBottomLeft) {
    DrawCommand strip = WorldSprite(kSeeThrough, {0, 0});
    strip.tiled = true;
    // At 100 pixels per unit the strip is 250 wide and centred on x = 200, so it spans 75..325:
    // two whole tiles and one of 50 pixels.
    strip.size = {2.5f, 1};  // two and a half tiles of one unit
    FrameDrawing f = ResolveDraws({strip}, View(), Describe);
    const std::vector<ScreenRect> expected = {
        {75, 100, 100, 100}, {175, 100, 100, 100}, {275, 100, 50, 100}};
    ASSERT_EQ(f.items.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(Same(f.items[i].dest, expected[i])) << i;
        EXPECT_TRUE(f.items[i].tilePiece);
    }
    // The cut piece takes the left half of the tile, less the faded outer column.
    EXPECT_EQ(f.items[2].source, (PixelRect{1, 0, 48, 100}));
}

TEST(ResolveDraws, NothingUnderAnOpaqueDrawIsKept) {
    // Covers 75..125 both ways, well inside each cover below, so only opacity and full coverage
    // decide whether it stays.
    const DrawCommand first = Screen(kSeeThrough, {100, 100}, {50, 50});
    struct Case {
        const char* what;
        DrawCommand cover;
        bool keepsFirst;
        bool clears;
    };
    DrawCommand faded = Screen(kOpaque, {200, 150}, {400, 300});
    faded.color.a = 0.5f;
    // Only an opaque cover at full alpha over the entire output removes the first draw and makes
    // clearing needless. The short one ends at x = 398 and leaves two columns open, which is
    // enough to keep both.
    const Case cases[] = {
        {"opaque over the whole output", Screen(kOpaque, {200, 150}, {400, 300}), false, false},
        {"see-through over the whole output", Screen(kSeeThrough, {200, 150}, {400, 300}), true,
         true},
        {"opaque, faded", faded, true, true},
        {"opaque, short of the right edge", Screen(kOpaque, {199, 150}, {398, 300}), true, true},
        {"a fill at full alpha", Screen(-1, {200, 150}, {400, 300}), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameDrawing f = ResolveDraws({first, c.cover}, View(), Describe);
        EXPECT_EQ(f.items.size(), c.keepsFirst ? 2u : 1u);
        EXPECT_EQ(f.clear, c.clears);
    }
}

TEST(ResolveDraws, AnOpaqueBandAcrossTheBottomCutsWhatLiesBehindIt) {
    const std::vector<DrawCommand> draws = {
        Screen(kSeeThrough, {100, 150}, {100, 200}),  // rows 50..250: cut at 200
        Screen(kSeeThrough, {300, 250}, {50, 50}),    // rows 225..275: hidden
        Screen(kOpaque, {200, 250}, {400, 100}),      // the band: rows 200..300
        Screen(kSeeThrough, {300, 250}, {50, 50}),    // over the band: kept whole
    };
    FrameDrawing f = ResolveDraws(draws, View(), Describe);
    ASSERT_EQ(f.items.size(), 3u);
    // Only the rows above the band remain. The band and the draw after it keep empty clips, since
    // a draw is cut only by what lies on top of it.
    EXPECT_EQ(f.items[0].clip, (PixelRect{0, 0, 400, 200}));
    EXPECT_TRUE(Same(f.items[0].dest, {50, 50, 100, 200})) << "cut by its clip, not resized";
    EXPECT_TRUE(f.items[1].clip.Empty());
    EXPECT_TRUE(f.items[2].clip.Empty());
    // The band fills 100 of the 300 rows, so the rest still needs clearing.
    EXPECT_TRUE(f.clear);
}

TEST(ResolveDraws, OpaqueLowerRowsOfPiecesSideBySideHideWhatIsBehindThem) {
    const DrawCommand behind = Screen(kSeeThrough, {200, 200}, {400, 100});  // rows 150..250
    struct Case {
        const char* what;
        std::vector<DrawCommand> layer;
        int cutAt;  // the clip's height on the draw behind; 0 = not cut
    };
    // Two halves, rows 100..300 at twice the size: opaque from row 220 (+1 for scaling).
    const DrawCommand left = Screen(kLayer, {100, 200}, {200, 200});
    const DrawCommand right = Screen(kLayer, {300, 200}, {200, 200});
    DrawCommand faded = right;
    faded.color.a = 0.9f;
    DrawCommand lower = right;  // the same width one row lower: not along the same rows
    lower.position.y += 1;
    // The layer's 40 opaque rows become 80 at twice the size, so they start at 300 - 80 = 220, and
    // the extra row gives 221. Together the halves span x 0..400, the full width of the draw
    // behind; one half alone covers only 0..200, and a single clip rectangle can't cut away just
    // that part.
    const Case cases[] = {
        {"both halves", {left, right}, 221},
        {"one half", {left}, 0},
        {"a half faded", {left, faded}, 0},
        {"halves on other rows", {left, lower}, 0},
        {"see-through halves",
         {Screen(kSeeThrough, {100, 200}, {200, 200}), Screen(kSeeThrough, {300, 200}, {200, 200})},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<DrawCommand> draws = {behind};
        draws.insert(draws.end(), c.layer.begin(), c.layer.end());
        FrameDrawing f = ResolveDraws(draws, View(), Describe);
        // Nothing is dropped even where the cut applies: the draw behind starts at row 150, so
        // rows 150..221 still show above the opaque part.
        ASSERT_EQ(f.items.size(), draws.size());
        EXPECT_EQ(f.items[0].clip.h, c.cutAt);
    }
}

}  // namespace
}  // namespace vh::test
