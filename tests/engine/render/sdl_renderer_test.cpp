/*
 * Draws small scenes through the real renderer into an offscreen picture and checks single pixels,
 * so the expected values are screen positions worked out from the camera. The fixture writes plain
 * red and blue sprites, sets up a green background, and gives each test a world, a target and a
 * renderer. Most tests place sprites, call RenderWorld and read the target. The last ones submit
 * draw commands directly and call Present, to count when a texture's pixels are made. Pixels are
 * only meaningful after one of those two calls.
 */
#include "engine/render/sdl_renderer.hpp"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas_painter.hpp"
#include "engine/ui/image.hpp"
#include "tests/engine/render/offscreen_target.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

// A 400x300 picture through a camera 3 units high: 100 pixels per unit, the world
// origin in the middle at (200, 150).
class SdlRendererTest : public ::testing::Test {
  protected:
    SdlRendererTest() : folder(TempFolder("render")), t(folder), target(400, 300) {
        WriteSprite(folder, "red", 100, 100, {255, 0, 0, 255});
        WriteSprite(folder, "blue", 100, 100, {0, 0, 255, 255});
        SetScreen(t.world, 400, 300);
        GameObject* cam = t.world.CreateObject("Camera");
        cam->tag = "MainCamera";
        cam->transform.localPosition = {0, 0, -10};
        auto* c = cam->AddComponent<Camera>();
        // Half the visible height: 1.5 units above and below the centre make 3 units over 300
        // pixels.
        c->orthographicSize = 1.5f;
        c->backgroundColor = Color::Rgba255(0, 255, 0);
        // Built last, from the target's SDL renderer. Being declared after the target, it is also
        // destroyed before it.
        renderer.emplace(target.renderer());
        renderer->AddPainter(&PaintCanvases);
    }
    SpriteRenderer* Sprite(const std::string& sprite, Vec3 at, int order = 0) {
        GameObject* go = t.world.CreateObject(sprite);
        go->transform.localPosition = at;
        auto* s = go->AddComponent<SpriteRenderer>();
        // The object and the picture share a name. At 100 pixels per unit, the 100x100 sprites
        // cover one unit each, centred on the given position.
        s->sprite.assetName = sprite;
        s->sortingOrder = order;
        return s;
    }
    std::filesystem::path folder;
    TestWorld t;
    OffscreenTarget target;
    std::optional<SdlRenderer> renderer;
};

TEST_F(SdlRendererTest, SpriteLandsWhereTheCameraSeesIt) {
    Sprite("red", {1, 0.5f, 0});
    renderer->RenderWorld(t.world);
    // 1 unit right, half a unit up of the centre: pixels 250..350 across, 50..150 down.
    EXPECT_TRUE(target.PixelIs(300, 100, 255, 0, 0));
    EXPECT_TRUE(target.PixelIs(255, 55, 255, 0, 0));
    EXPECT_TRUE(target.PixelIs(245, 100, 0, 255, 0)) << "background left of it";
    EXPECT_TRUE(target.PixelIs(300, 155, 0, 255, 0)) << "background below it";
}

TEST_F(SdlRendererTest, TheLastFrameKeptDrawsAgainIntoAnotherTarget) {
    // Has the output's size and the renderer's own target format, so the kept frame can be copied
    // pixel for pixel.
    SDL_Texture* again = SDL_CreateTexture(target.renderer(), SdlRenderer::kTargetFormat,
                                           SDL_TEXTUREACCESS_TARGET, 400, 300);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(renderer->DrawAgain(again)) << "nothing kept before KeepLastFrame";
    renderer->KeepLastFrame();
    EXPECT_FALSE(renderer->DrawAgain(again)) << "no frame drawn yet";
    Sprite("red", {1, 0.5f, 0});
    renderer->RenderWorld(t.world);
    // The output is gone once shown (as a browser's canvas clears it); the kept frame is not.
    SDL_FillRect(target.surface(), nullptr, 0);
    ASSERT_TRUE(renderer->DrawAgain(again));
    // SDL reads pixels from the current render target, so the texture is made current for the
    // reads. It is set back to the output afterwards.
    SDL_SetRenderTarget(target.renderer(), again);
    Uint32 pixels[2] = {};
    const SDL_Rect at{300, 100, 1, 1}, beside{245, 100, 1, 1};
    SDL_RenderReadPixels(target.renderer(), &at, SDL_PIXELFORMAT_RGBA32, &pixels[0], 4);
    SDL_RenderReadPixels(target.renderer(), &beside, SDL_PIXELFORMAT_RGBA32, &pixels[1], 4);
    SDL_SetRenderTarget(target.renderer(), nullptr);
    // RGBA32 names the order of the bytes in memory, whatever the machine's byte order: bytes 0 to
    // 2 are the red, green and blue of the first pixel, 4 to 6 those of the second.
    const auto* bytes = reinterpret_cast<const Uint8*>(pixels);
    EXPECT_EQ((std::array<int, 3>{bytes[0], bytes[1], bytes[2]}), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ((std::array<int, 3>{bytes[4], bytes[5], bytes[6]}), (std::array<int, 3>{0, 255, 0}));
    EXPECT_TRUE(target.PixelIs(300, 100, 0, 0, 0)) << "the output is left as it was";
    SDL_DestroyTexture(again);
}

TEST_F(SdlRendererTest, DrawOrderBySortingOrderThenDepthThenCreation) {
    struct Case {
        const char* what;
        int redOrder, blueOrder;
        float redZ, blueZ;
        bool redFirst;  // created first
        bool redOnTop;
    } cases[] = {
        {"higher sorting order on top", 1, 0, 0, 0, false, true},
        {"nearer (smaller z) on top", 0, 0, -1, 0, false, true},
        {"farther loses even when created later", 0, 0, 1, 0, false, false},
        {"later creation on top when all else ties", 0, 0, 0, 0, true, false},
        {"sorting order beats depth", 0, 1, -5, 0, true, false},
    };
    // Both sprites cover the centre pixel, so its colour tells which was drawn last. Each case
    // sets the creation order as well, so that a tie broken by it cannot hide a wrong rule.
    for (const Case& c : cases) {
        std::vector<SpriteRenderer*> made;
        if (c.redFirst) {
            made.push_back(Sprite("red", {0, 0, c.redZ}, c.redOrder));
            made.push_back(Sprite("blue", {0, 0, c.blueZ}, c.blueOrder));
        } else {
            made.push_back(Sprite("blue", {0, 0, c.blueZ}, c.blueOrder));
            made.push_back(Sprite("red", {0, 0, c.redZ}, c.redOrder));
        }
        renderer->RenderWorld(t.world);
        if (c.redOnTop)
            EXPECT_TRUE(target.PixelIs(200, 150, 255, 0, 0)) << c.what;
        else
            EXPECT_TRUE(target.PixelIs(200, 150, 0, 0, 255)) << c.what;
        for (SpriteRenderer* s : made) t.world.Destroy(&s->gameObject());
        // A frame is run so that the destroyed sprites are gone before the next case. Left alive,
        // they would be drawn over or under its own.
        t.Frames(1);
    }
}

TEST_F(SdlRendererTest, MissingSpriteShowsACheckerAndLogsOnce) {
    Sprite("no_such_sprite", {0, 0, 0});
    renderer->RenderWorld(t.world);
    renderer->RenderWorld(t.world);
    // 64x64 checker of 8-pixel squares centred on (200, 150): magenta at its top-left.
    EXPECT_TRUE(target.PixelIs(170, 120, 255, 0, 255));
    EXPECT_TRUE(target.PixelIs(178, 120, 0, 0, 0));
    int lines = 0;
    for (const auto& l : Log::Lines())
        if (l.text.find("Missing sprite \"no_such_sprite\"") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(t.LogContains("sprites/no_such_sprite.png"));
}

TEST_F(SdlRendererTest, PrefetchedSpritesDrawAsTheirFirstFindWouldAndABrokenOneLogsWhenFirstDrawn) {
    std::ofstream(folder / "sprites" / "broken.png") << "not a picture";
    // Only names are given here. The broken one sits between two good ones, to show that a failed
    // decode does not stop those after it.
    renderer->Prefetch("scene", [] { return std::vector<std::string>{"blue", "broken", "red"}; });
    renderer->Prefetch("scene", [] {
        ADD_FAILURE() << "a key's names are asked for once";
        return std::vector<std::string>{};
    });
    // Frames with time to spare: textures of what is decoded are made between them.
    for (int i = 0; i < 3; ++i) renderer->UseSpareTime(0);
    const size_t before = Log::Lines().size();
    const SpriteTexture red = renderer->FindSprite("red");
    EXPECT_TRUE(red.found);
    EXPECT_EQ(red.width, 100);
    EXPECT_TRUE(red.opaque);
    EXPECT_EQ(Log::Lines().size(), before) << "nothing reported before the broken one is drawn";
    Sprite("blue", {0, 0, 0});
    Sprite("broken", {1, 0, 0});
    renderer->RenderWorld(t.world);
    renderer->RenderWorld(t.world);
    EXPECT_TRUE(target.PixelIs(200, 150, 0, 0, 255));
    // Its centre is at (300, 150), so its checker starts at (268, 118), clear of the blue sprite
    // that ends at 250. Two frames are drawn, yet only one line may be logged.
    EXPECT_TRUE(target.PixelIs(270, 120, 255, 0, 255)) << "the broken one's checker";
    int lines = 0;
    for (const auto& l : Log::Lines())
        if (l.text.find("Missing sprite \"broken\"") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(SdlRendererTest, TiledSpriteRepeatsOverItsSize) {
    SpriteRenderer* ground = Sprite("red", {0, -1, 0});
    ground->drawMode = SpriteDrawMode::Tiled;
    // The size is in world units and replaces the picture's own: 3.5 units take three and a half
    // copies of a sprite one unit wide.
    ground->size = {3.5f, 0.5f};
    renderer->RenderWorld(t.world);
    // 3.5 units wide, centred: 25..375 across; 0.5 high around y -1: 225..275 down.
    EXPECT_TRUE(target.PixelIs(30, 250, 255, 0, 0));
    EXPECT_TRUE(target.PixelIs(370, 250, 255, 0, 0));
    EXPECT_TRUE(target.PixelIs(20, 250, 0, 255, 0));
    EXPECT_TRUE(target.PixelIs(200, 220, 0, 255, 0));
}

TEST_F(SdlRendererTest, FinerCopyDrawsWhereTheSpriteIsEnlarged) {
    // The plain sprite is red, its finer copy blue: the colour tells which one was drawn.
    WriteSprite(folder, "part", 10, 10, {255, 0, 0, 255});
    WriteSprite(folder, "part@4x", 40, 40, {0, 0, 255, 255});
    const SpriteTexture tex = renderer->FindSprite("part");
    // Callers lay things out by this size. Were it the finer copy's 40, the sprite would grow
    // fourfold on screen.
    EXPECT_EQ(tex.width, 10) << "the finer copy keeps the plain one's size";
    EXPECT_EQ(tex.height, 10);
    struct Case {
        const char* what;
        float scale;
        bool tiled;
        bool finer;
    } cases[] = {
        {"at its own size", 1, false, false},
        {"a little larger", 1.2f, false, false},
        {"four times larger", 4, false, true},
        {"much larger, drawn as tiles", 4, true, false},
    };
    for (const Case& c : cases) {
        SpriteRenderer* s = Sprite("part", {0, 0, 0});
        // At scale 4 the 10-pixel sprite covers 40 pixels, exactly the finer copy's size. At 1.2
        // it covers 12, too little to be worth switching.
        s->transform().localScale = {c.scale, c.scale};
        if (c.tiled) {
            s->drawMode = SpriteDrawMode::Tiled;
            s->size = {0.4f, 0.4f};
        }
        renderer->RenderWorld(t.world);
        if (c.finer)
            EXPECT_TRUE(target.PixelIs(200, 150, 0, 0, 255)) << c.what;
        else
            EXPECT_TRUE(target.PixelIs(200, 150, 255, 0, 0)) << c.what;
        t.world.Destroy(&s->gameObject());
        t.Frames(1);
    }
}

TEST_F(SdlRendererTest, UnreadableFinerCopyIsReportedAndThePlainSpriteDrawn) {
    WriteSprite(folder, "part", 10, 10, {255, 0, 0, 255});
    // The finer copy exists but cannot be decoded, so enlarging the sprite must fall back to the
    // plain red one, not to the missing-sprite checker.
    std::ofstream(folder / "sprites" / "part@4x.png") << "not a picture";
    SpriteRenderer* s = Sprite("part", {0, 0, 0});
    s->transform().localScale = {4, 4};
    renderer->RenderWorld(t.world);
    EXPECT_TRUE(target.PixelIs(200, 150, 255, 0, 0));
    EXPECT_TRUE(t.LogContains("part@4x.png cannot be read"));
}

TEST_F(SdlRendererTest, InterfaceDrawsOverTheWorld) {
    // A high sorting order within the world must not lift the sprite above the canvas, which is
    // painted after it.
    Sprite("red", {0, 0, 0}, 100);
    Canvas* canvas = MakeCanvas(t.world);
    RectTransform* panel = MakePanel(canvas->gameObject(), "Panel", {}, {100, 100});
    panel->gameObject().GetComponent<Image>()->sprite.assetName = "blue";
    renderer->RenderWorld(t.world);
    EXPECT_TRUE(target.PixelIs(200, 150, 0, 0, 255));
}

TEST_F(SdlRendererTest, AnOpaqueSpriteCoversAtFullStrengthAndLetsThroughWhenFadedOrTurned) {
    SpriteRenderer* red = Sprite("red", {0, 0, 0});
    renderer->RenderWorld(t.world);
    // The last argument is the tolerance per channel. With 0 the match must be exact, so any
    // blending of the green background into the red would show.
    EXPECT_TRUE(target.PixelIs(200, 150, 255, 0, 0, 0));
    red->color.a = 0.5f;
    renderer->RenderWorld(t.world);
    // 255 at half strength gives about 128 of red and leaves about 127 of the green. The tolerance
    // of 2 allows for rounding.
    EXPECT_TRUE(target.PixelIs(200, 150, 128, 127, 0, 2)) << "half over the green background";
    red->color.a = 1;
    red->transform().localRotation = 45;
    renderer->RenderWorld(t.world);
    EXPECT_TRUE(target.PixelIs(200, 150, 255, 0, 0, 0));
    // This pixel is 47 left of and 47 above the centre, inside the upright square. Turned by 45
    // degrees, the square reaches only where the two distances add up to about 71, and here they
    // add up to 94.
    EXPECT_TRUE(target.PixelIs(153, 103, 0, 255, 0, 0)) << "the corner turned away";
}

TEST_F(SdlRendererTest, ASpriteOfOneColourFillsItsQuadFarPastTheScreenTinted) {
    WriteSprite(folder, "fill", 16, 16, {200, 100, 50, 255});
    SpriteRenderer* fill = Sprite("fill", {0, -1, 0});
    // The quad runs from -3000 to 3400 across, so both pixels checked near the screen's edges lie
    // deep inside it, and its bottom at 330 is past the screen too.
    fill->transform().localScale = {400, 10};  // 6,400 px wide, centred
    fill->color = Color::Rgba255(128, 255, 64);
    renderer->RenderWorld(t.world);
    // 200 * 128 / 255, 100, 50 * 64 / 255; 1.6 units high around y -1: 170..330 down.
    EXPECT_TRUE(target.PixelIs(5, 200, 100, 100, 12, 0));
    EXPECT_TRUE(target.PixelIs(395, 280, 100, 100, 12, 0));
    EXPECT_TRUE(target.PixelIs(200, 160, 0, 255, 0, 0)) << "background above it";
}
// A keyed texture's pixels: a square of one colour, counting how often they are made.
std::function<PixelImage()> Square(int size, Uint32 argb, int& made) {
    // The size and colour are copied, but the counter is held by reference. It must outlive the
    // returned function, which the renderer may call long after this returns.
    return [size, argb, &made] {
        ++made;
        return PixelImage{size, size, std::vector<std::uint32_t>(size_t(size * size), argb)};
    };
}

DrawCommand OnScreen(int texture, Vec2 at, int order, Vec2 size = {}) {
    DrawCommand d;
    d.texture = texture;
    // Positions are in output pixels, so the camera plays no part in these draws.
    d.space = DrawSpace::Screen;
    d.position = at;
    d.size = size;
    d.sortingOrder = order;
    return d;
}

TEST_F(SdlRendererTest, AKeyedTextureIsMadeWhenADrawOfItFirstShowsNotWhileHidden) {
    int made = 0;
    SpriteTexture label = renderer->KeyedTexture("label", 40, 20, Square(40, 0xFFFFFF00, made));
    EXPECT_EQ((std::array<int, 3>{label.width, label.height, made}),
              (std::array<int, 3>{40, 20, 0}))
        << "its size is known before its pixels are made";
    const SpriteTexture cover = renderer->FindSprite("blue");
    // Under an opaque full-screen draw: culled, so nothing to make.
    renderer->Submit(OnScreen(label.id, {200, 150}, 0));
    // The cover needs an explicit size, as the blue sprite is only 100x100. Its higher order puts
    // it above the label, and being opaque it hides the label completely.
    renderer->Submit(OnScreen(cover.id, {200, 150}, 1, {400, 300}));
    renderer->Present();
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(target.PixelIs(200, 150, 0, 0, 255, 0));
    // Shown: made at once, as it would have been when asked for.
    EXPECT_EQ(renderer->KeyedTexture("label", 40, 20, Square(40, 0xFF00FF00, made)).id, label.id);
    renderer->Submit(OnScreen(label.id, {200, 150}, 0));
    renderer->Present();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(target.PixelIs(200, 150, 255, 255, 0, 0)) << "the first make's pixels";
    renderer->Submit(OnScreen(label.id, {200, 150}, 0));
    renderer->Present();
    renderer->UseSpareTime(0);
    EXPECT_EQ(made, 1) << "made once";
}

TEST_F(SdlRendererTest, KeyedTexturesNotShownAreMadeAheadInSpareTimeAndAnEmptyOneDrawsNothing) {
    int made = 0, empty = 0;
    const SpriteTexture first = renderer->KeyedTexture("first", 8, 8, Square(8, ~0u, made));
    renderer->KeyedTexture("second", 8, 8, Square(8, ~0u, made));
    // Asked for as 50x50, but the function returns no pixels, so the size alone does not promise
    // that there is anything to draw.
    const SpriteTexture none = renderer->KeyedTexture("none", 50, 50, [&empty] {
        ++empty;
        return PixelImage{};
    });
    renderer->UseSpareTime(1.0);
    EXPECT_EQ(made, 0) << "a frame with no time to spare makes none";
    renderer->UseSpareTime(0);
    EXPECT_EQ(made, 2) << "time enough for both";
    EXPECT_EQ(empty, 1);
    renderer->Submit(OnScreen(first.id, {20, 20}, 0));
    renderer->Submit(OnScreen(none.id, {100, 100}, 0));
    renderer->Present();
    // Drawing them makes nothing again. The empty result counts as made too, or its function would
    // run on each draw.
    EXPECT_EQ((std::array<int, 2>{made, empty}), (std::array<int, 2>{2, 1}));
    EXPECT_TRUE(target.PixelIs(20, 20, 255, 255, 255, 0));
    // No world is rendered here, so the background colour is not assumed: a pixel far from both
    // draws serves as the reference.
    const SDL_Color away = target.Pixel(300, 250);
    EXPECT_TRUE(target.PixelIs(100, 100, away.r, away.g, away.b, 0))
        << "no quad where the pixels came out empty";
}
}  // namespace
}  // namespace vh::test
