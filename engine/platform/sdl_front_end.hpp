#pragma once
// The desktop window through SDL2: mouse and first touch as the primary pointer,
// Escape as the back key, F11 for full screen.
#include <SDL.h>

#include "engine/platform/front_end.hpp"

namespace vh {

class SdlFrontEnd : public FrontEnd {
public:
    // Opens the window; ok() is false when SDL has no video.
    SdlFrontEnd();
    ~SdlFrontEnd() override;
    bool ok() const { return renderer_ != nullptr; }

    bool PumpEvents(Input& input) override;
    void Present(World& world) override;
    bool SaveScreenshot(const std::string& file) override;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace vh
