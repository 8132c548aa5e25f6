#pragma once
// The window, renderer and audio device a run shows itself through. Headless runs use
// the null front end: no window, no sound, frames still run.
#include <memory>
#include <string>

namespace vh {

class World;
class Input;

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Feeds window, pointer and key events into input; false once the player closed it.
    virtual bool PumpEvents(Input& input) = 0;
    // Shows the frame the world has drawn.
    virtual void Present(World& world) = 0;
    // Writes the last frame as a PNG; false (with a log line) when there is none.
    virtual bool SaveScreenshot(const std::string& file) = 0;
};

// A real window when headless is false and a display is there; otherwise the null one.
std::unique_ptr<FrontEnd> CreateFrontEnd(bool headless);

}  // namespace vh
