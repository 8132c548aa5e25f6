#include "engine/render/renderer.hpp"

#include "engine/render/sprite_collector.hpp"

namespace vh {

void Renderer::Render() {
    World* world = World::CurrentOrNull();
    if (world && Drawing()) Gather(*world);
}

void Renderer::Gather(World& world) {
    // Runs that never present (tools, tests without pixels) would pile up frames.
    if (gathered_) list_.Clear();
    view_ = ViewOfMainCamera(Width(), Height());
    SubmitWorldSprites(world, *this);
    for (Painter paint : painters_) paint(world, *this);
    gathered_ = true;
}

void Renderer::Present() {
    if (!Drawing()) return;
    if (!gathered_) {
        view_ = FrameView{};  // no camera was looked at: the interface alone
        view_.width = float(Width());
        view_.height = float(Height());
    }
    FrameDrawing frame =
        ResolveDraws(list_.Sorted(), view_, [this](int id) { return Describe(id); });
    list_.Clear();
    gathered_ = false;
    Draw(frame);
}

void Renderer::RenderWorld(World& world) {
    Gather(world);
    Present();
}

}  // namespace vh
