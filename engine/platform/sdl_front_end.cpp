/*
 * Opens an SDL window with a renderer, turns SDL events into calls on Input and clears the window
 * to the main camera's colour on each Present. Construction can stop partway and leave the
 * renderer null. CreateFrontEnd therefore asks ok() first and hands out the null front end on
 * failure, which lets the other methods use the window and renderer unchecked.
 */
#include "engine/platform/sdl_front_end.hpp"

#include <SDL_image.h>

#include "engine/core/log.hpp"
#include "engine/platform/null_front_end.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"

namespace vh {

SdlFrontEnd::SdlFrontEnd() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("No video: ") + SDL_GetError());
        return;
    }
    window_ = SDL_CreateWindow("Vornhold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Warning(std::string("Cannot open a window: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Software drawing is tried only when no accelerated renderer can be made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) Log::Warning(std::string("Cannot create a renderer: ") + SDL_GetError());
}

SdlFrontEnd::~SdlFrontEnd() {
    // The renderer goes before the window it draws to; after a failed start either may be null.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlFrontEnd::PumpEvents(Input& input) {
    SDL_Event e;
    // A quit event only clears this flag: the rest of the queue is still delivered before the
    // caller hears of it.
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_MOUSEMOTION: input.SetPointer({float(e.motion.x), float(e.motion.y)}); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.PointerDown({float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.PointerUp({float(e.button.x), float(e.button.y)});
                break;
            case SDL_KEYDOWN:
                // A held key sends repeated down events; only the first press reaches input.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) {
                    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
                input.KeyDown(SDL_GetKeyName(e.key.keysym.sym));
                break;
            default: break;
        }
    }
    // Read on every pump, so input follows a resize or a switch to full screen.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    input.screenWidth = w;
    input.screenHeight = h;
    return open;
}

void SdlFrontEnd::Present(World&) {
    Color c = Camera::Main() ? Camera::Main()->backgroundColor : Color::Rgba255(20, 24, 40);
    // Channels run from 0 to 1 and the cast drops the fraction: 0.5 gives 127.
    SDL_SetRenderDrawColor(renderer_, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

bool SdlFrontEnd::SaveScreenshot(const std::string& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // The chain stops at the first failure, so a null surface is never read into or saved.
    bool ok = s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels,
                                        s->pitch) == 0 &&
              IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) Log::Warning("Screenshot " + file + " not written: " + SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

std::unique_ptr<FrontEnd> CreateFrontEnd(bool headless) {
    if (!headless) {
        auto sdl = std::make_unique<SdlFrontEnd>();
        if (sdl->ok()) return sdl;
        Log::Warning("Falling back to running without a window");
    }
    return std::make_unique<NullFrontEnd>();
}

}  // namespace vh
