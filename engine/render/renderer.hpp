#pragma once
// The drawing interface every visual module goes through. Anything that draws (sprites,
// particles, the interface) submits draw commands during the frame; in the frame's render
// step the renderer gathers the world's sprites and the interface canvases next to them,
// and Present() sorts the lot into one FrameDrawing (screen pixels, in order) that the
// backend only turns into its calls. Find it with world.GetSystem<Renderer>(); headless
// runs plug in the NullRenderer (null_renderer.hpp), which keeps the same lookups working
// without pixels and, when asked to record, keeps the last frame, so tests can look at what
// was drawn.
//
//   Renderer* r = world().GetSystem<Renderer>();
//   SpriteTexture tex = r->FindSprite("blood");          // size in pixels
//   DrawCommand d;
//   d.texture = tex.id;
//   d.position = transform().Position().xy();
//   d.depth = transform().Position().z;
//   d.rotation = 30; d.scale = {0.5f, 0.5f}; d.color.a = 0.8f;
//   d.sortingOrder = 5;
//   r->Submit(d);
#include <functional>
#include <string>
#include <vector>

#include "engine/render/draw_command.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/frame_view.hpp"
#include "engine/render/pixel_image.hpp"
#include "engine/scene/world.hpp"

namespace vh {

class Renderer : public WorldSystem {
  public:
    // The texture of sprites/<name>.png, loaded once. A missing file logs once and
    // returns a placeholder with found = false.
    virtual SpriteTexture FindSprite(const std::string& name) = 0;
    // A texture made on demand from pixels (rendered text), width x height, kept under key
    // while it is used and dropped after some frames unused. make returns the pixels, or an
    // empty image (then nothing is drawn); it is kept and called when a draw of the texture
    // first survives the frame's culling, or earlier in spare time, so no draw wholly hidden
    // pays for it. Renderers without pixels may answer without calling make.
    virtual SpriteTexture KeyedTexture(const std::string& key, int width, int height,
                                       std::function<PixelImage()> make) = 0;
    // Pictures wanted before they are first drawn: names() gives sprite names, the most
    // urgent first. It is asked once per key (a scene's name: what it names is wanted
    // once), and never by renderers that decode nothing.
    virtual void Prefetch(const std::string& key,
                          const std::function<std::vector<std::string>()>& names) {
        (void)key, (void)names;
    }
    // After a frame's work (`spent` seconds of it so far): what is done ahead for the
    // prefetched pictures, within the time a frame has to spare.
    virtual void UseSpareTime(double spent) { (void)spent; }
    // Queues a draw for this frame.
    virtual void Submit(const DrawCommand& command) { list_.Add(command); }
    // Output size in pixels (the window, or the offscreen target).
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // What the frame draws besides the world's sprites, from modules above this one (the
    // interface's canvases): each submits its draws, in the order added, whenever a frame is
    // gathered. The front ends add the interface's painter to the renderers they make.
    using Painter = void (*)(World&, Renderer&);
    void AddPainter(Painter painter) { painters_.push_back(painter); }

    // The frame's render step: the current world's sprites, the painters' draws and the
    // camera view.
    void Render() final;
    void Gather(World& world);
    // Draws what was gathered and submitted since the last present, then forgets it.
    void Present();
    // Gather and Present: one frame of world without World::Frame (benchmarks, tools).
    void RenderWorld(World& world);

  protected:
    // Whether frames are drawn (or kept) at all; when not, nothing is gathered or resolved.
    virtual bool Drawing() const { return true; }
    // Size and opacity of texture id; id < 0 when there is no such texture.
    virtual SpriteTexture Describe(int id) const = 0;
    // Puts one frame on the output.
    virtual void Draw(const FrameDrawing& frame) = 0;

  private:
    std::vector<Painter> painters_;
    DrawList list_;
    FrameView view_;
    bool gathered_ = false;  // and not presented since
};

}  // namespace vh
