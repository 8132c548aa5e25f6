// Cost of drawing one frame of a busy scene with SDL's software renderer into a
// 1280x720 picture: 200 world sprites (a tiled ground strip among them) and an interface
// of 30 elements with labels, buttons and a loading bar.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_painter.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace vh {
namespace {

const char* const kWorldSprites[] = {"enemy_body", "rock_big", "tree_1",  "coin",
                                     "wood_crate", "bush",     "cloud_1", "spear_tip_default"};

// Lays 199 sprites on a grid of 20 columns and 10 rows, x from -10 to 9 and y from -4 to 5, then
// adds the ground as the 200th. The row comes from integer division: i = 47 gives column 7 and row
// 2, so the sprite sits at (-3, -2) with z 2.
void BuildWorld(World& world) {
    GameObject* cam = world.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform.localPosition = {0, 0, -10};
    cam->AddComponent<Camera>()->orthographicSize = 5;
    for (int i = 0; i < 199; ++i) {
        GameObject* go = world.CreateObject("Sprite");
        go->transform.localPosition = {float(i % 20) - 10, float(i / 20) - 4, float(i % 3)};
        // As 7 and 360 share no factor, the 199 angles all differ, and only the first sprite stays
        // unrotated.
        go->transform.localRotation = float(i * 7 % 360);
        auto* s = go->AddComponent<SpriteRenderer>();
        s->sprite.assetName = kWorldSprites[i % std::size(kWorldSprites)];
        // Eight names cycle against four orders, so a given picture keeps one order: enemy_body
        // and wood_crate are always 0, while z still varies between their copies.
        s->sortingOrder = i % 4;
    }
    GameObject* ground = world.CreateObject("Ground");
    ground->transform.localPosition = {0, -4.5f, 0};
    auto* strip = ground->AddComponent<SpriteRenderer>();
    strip->sprite.assetName = "ground_grass";
    strip->drawMode = SpriteDrawMode::Tiled;
    strip->size = {20, 1};
}

// Both anchors get the same point, so the element is pinned there instead of spanning a range of
// its parent.
RectTransform* Element(GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* go = parent.world().CreateObject("Element", &parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

void BuildInterface(World& world) {
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    // 10 buttons, each an image with a label, and 10 loose labels and icons: 30 elements.
    for (int i = 0; i < 10; ++i) {
        // Anchors run from 0.05 to 0.95 of the width, one button per tenth; the icon below uses
        // the same column.
        RectTransform* b = Element(*canvas, {0.1f * i + 0.05f, 0.9f}, {}, {160, 90});
        auto* img = b->gameObject().AddComponent<Image>();
        img->sprite.assetName = "button_green";
        b->gameObject().AddComponent<Button>();
        // The label is a child of the button, so its centre anchor refers to the button and not to
        // the canvas.
        RectTransform* label = Element(b->gameObject(), {0.5f, 0.5f}, {}, {150, 80});
        auto* text = label->gameObject().AddComponent<Text>();
        text->text = "PLAY " + std::to_string(i);
        text->material = "Outline";
        RectTransform* icon = Element(*canvas, {0.1f * i + 0.05f, 0.2f}, {}, {80, 80});
        auto* star = icon->gameObject().AddComponent<Image>();
        star->sprite.assetName = i % 2 ? "star_full" : "star_empty";
        star->preserveAspect = true;
    }
}

void BM_RenderBusyFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Assets::SetRoot(VORNHOLD_ASSETS_DIR);
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SdlRenderer::kTargetFormat);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(picture);
    {
        // The inner block makes the renderer and the world go away, in that order, while the SDL
        // renderer they were drawn with still exists.
        World world;
        world.MakeCurrent();
        // Matches the size of the picture created above; change both together.
        world.input.screenWidth = 1280;
        world.input.screenHeight = 720;
        BuildWorld(world);
        BuildInterface(world);
        SdlRenderer renderer(software);
        renderer.AddPainter(&PaintCanvases);
        renderer.RenderWorld(world);  // loads textures and renders the labels once
        for (auto _ : state) renderer.RenderWorld(world);
        // Written by hand: 199 + 1 sprites and 10 x 3 elements. Update these when the builders'
        // loops change.
        state.counters["sprites"] = 200;
        state.counters["ui_elements"] = 30;
    }
    // The software renderer draws into the surface without owning it, so it is destroyed first and
    // the surface freed separately.
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(picture);
}
BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vh
