#pragma once
// The window, renderer and audio device a run shows itself through. Headless runs use
// the null front end: no window, no sound, frames still run; with offscreen set they
// still draw every frame into a picture in memory, for screenshots.
#include <memory>
#include <string>

namespace vh {

class World;
class Input;
class Renderer;

class FrontEnd {
  public:
    virtual ~FrontEnd() = default;
    // Feeds window, pointer and key events into input; false once the player closed it.
    virtual bool PumpEvents(Input& input) = 0;
    // Shows the frame the world has drawn.
    virtual void Present(World& world) = 0;
    // Writes the last frame as a PNG; false (with a log line) when there is none.
    virtual bool SaveScreenshot(const std::string& file) = 0;
    // Resizes the output in pixels, as a player dragging the window's border would (a
    // full-screen window leaves full screen first). The renderer reports the new size at
    // once where the platform allows it, and the next PumpEvents hands it to the input.
    virtual void Resize(int width, int height) = 0;
    // What the world draws through (plugged into it as a system).
    virtual Renderer& renderer() = 0;
};

struct FrontEndOptions {
    bool headless = false;
    bool offscreen = false;  // headless, but drawing into memory (software renderer)
    int width = 1280;
    int height = 720;
};

// A real window when not headless and a display is there; an offscreen picture when
// asked for; otherwise the null one. Its renderer is added to world's systems; the
// front end must outlive the world's frames.
std::unique_ptr<FrontEnd> CreateFrontEnd(World& world, const FrontEndOptions& options);

}  // namespace vh
