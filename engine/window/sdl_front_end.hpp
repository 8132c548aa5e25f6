#pragma once
// The desktop window through SDL2: mouse and first touch as the primary pointer,
// Escape as the back key, F11 for full screen. Frames are drawn into a texture first,
// so a screenshot can read the last one after it was shown, and a resized window gets
// a new one (in a browser they go straight to the window, and a screenshot draws the
// last one again). Offscreen, it draws with the software renderer into such a texture in
// memory and opens no window.
#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/platform/application.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/window/front_end.hpp"

namespace vh {

class SdlFrontEnd : public FrontEnd {
  public:
    // ok() is false when SDL has no video (window) or no memory (offscreen).
    static std::unique_ptr<SdlFrontEnd> OpenWindow(int width, int height);
    static std::unique_ptr<SdlFrontEnd> Offscreen(int width, int height);
    ~SdlFrontEnd() override;
    bool ok() const { return drawer_.has_value(); }

    bool PumpEvents(Input& input) override;
    void Present(World& world) override;
    bool SaveScreenshot(const std::string& file) override;
    void Resize(int width, int height) override;
    Renderer& renderer() override { return *drawer_; }

  private:
    SdlFrontEnd() = default;
    void HandleEvent(const SDL_Event& e, Input& input, bool& open);
    Vec2 WindowToPixels(float x, float y) const;
    void KeepFrameSized();
    // Vertical sync and screen sleep as the game last asked for them.
    void ApplyDisplaySettings();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen: drawn on only without target textures
    int offscreenWidth_ = 0, offscreenHeight_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0, frameHeight_ = 0;
    std::optional<SdlRenderer> drawer_;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    bool videoStarted_ = false;
    bool opensUrls_ = false;  // installed the browser opener, removes it again
    std::optional<DisplaySettings> applied_;
};

}  // namespace vh
