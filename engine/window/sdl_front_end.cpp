/*
 * Shows frames through SDL, in a window or in memory, and turns SDL events into pointer, text and
 * key input. Both factories hand back an object even on failure; it is usable once drawer_ exists,
 * and the destructor releases whatever was made up to then. KeepFrameSized keeps the frame texture
 * and the stored frame size in step with the output, and pointer mapping, presenting and
 * screenshots rely on them. CreateFrontEnd chooses between this and the front end without a
 * window.
 */
#include "engine/window/sdl_front_end.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_painter.hpp"
#include "engine/window/null_front_end.hpp"
#include "engine/window/png_file.hpp"

namespace vh {
namespace {
#ifdef __EMSCRIPTEN__
constexpr bool kInBrowser = true;
#else
constexpr bool kInBrowser = false;
#endif
// A browser's WebGL makes the page wait for the GPU at every switch to a texture as the
// render target (a dozen ms a frame): there a window's frames go straight to it, and a
// screenshot draws the last frame again into a texture.
constexpr bool kWindowFrameTexture = !kInBrowser;
// SDL's renderer there is always WebGL's: a window made for it at once is not made again
// (a resize of the canvas and its context each time).
constexpr Uint32 kWindowFlags =
    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (kInBrowser ? SDL_WINDOW_OPENGL : 0);
}  // namespace

std::unique_ptr<SdlFrontEnd> SdlFrontEnd::OpenWindow(int width, int height) {
    std::unique_ptr<SdlFrontEnd> fe(new SdlFrontEnd());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("No video: ") + SDL_GetError());
        return fe;
    }
    // Set only after the subsystem started, so that the destructor stops video only if this object
    // started it.
    fe->videoStarted_ = true;
    fe->window_ = SDL_CreateWindow("Vornhold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, kWindowFlags);
    if (!fe->window_) {
        Log::Warning(std::string("Cannot open a window: ") + SDL_GetError());
        return fe;
    }
    SDL_SetWindowMinimumSize(fe->window_, 480, 270);
    fe->renderer_ =
        SDL_CreateRenderer(fe->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // With no accelerated renderer that can draw to textures, the software one is tried before
    // giving up.
    if (!fe->renderer_) fe->renderer_ = SDL_CreateRenderer(fe->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!fe->renderer_) {
        Log::Warning(std::string("Cannot create a renderer: ") + SDL_GetError());
        return fe;
    }
    fe->drawer_.emplace(fe->renderer_);
    fe->drawer_->AddPainter(&PaintCanvases);
    // With no frame texture to read back, a later screenshot depends on DrawAgain, so the drawer
    // is told to keep the frame.
    if (!kWindowFrameTexture) fe->drawer_->KeepLastFrame();
    fe->KeepFrameSized();
    // Only a window opens the browser; headless and offscreen runs just log the address.
    Application::SetUrlOpener([](const std::string& address) {
        if (SDL_OpenURL(address.c_str()) != 0)
            Log::Warning("Cannot open " + address + ": " + SDL_GetError());
    });
    fe->opensUrls_ = true;
    return fe;
}

std::unique_ptr<SdlFrontEnd> SdlFrontEnd::Offscreen(int width, int height) {
    std::unique_ptr<SdlFrontEnd> fe(new SdlFrontEnd());
    fe->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SdlRenderer::kTargetFormat);
    // The software renderer draws into the surface's memory, so the surface has to outlive it.
    if (fe->surface_) fe->renderer_ = SDL_CreateSoftwareRenderer(fe->surface_);
    if (!fe->renderer_) {
        Log::Warning(std::string("Cannot draw offscreen: ") + SDL_GetError());
        return fe;
    }
    fe->drawer_.emplace(fe->renderer_);
    fe->drawer_->AddPainter(&PaintCanvases);
    // These must be set before KeepFrameSized, which takes the frame size from them when there is
    // no window.
    fe->offscreenWidth_ = width;
    fe->offscreenHeight_ = height;
    fe->KeepFrameSized();
    return fe;
}

// Takes things down in order of dependency: the drawer uses the renderer, the frame texture
// belongs to the renderer, and the renderer draws to the surface or window. Destroying the
// renderer also frees its textures, so frame_ has to go before it. Each test covers a factory that
// stopped halfway.
SdlFrontEnd::~SdlFrontEnd() {
    if (opensUrls_) Application::SetUrlOpener(nullptr);
    drawer_.reset();
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Brings the frame to the output's size in pixels, which on a high-DPI display exceeds the
// window's own size: an 800x600 window at double scale gets a 1600x1200 frame. Needs renderer_ and
// drawer_ to exist.
void SdlFrontEnd::KeepFrameSized() {
    int w = offscreenWidth_, h = offscreenHeight_;
    if (window_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Here frame_ stays null; the size is still stored, because pointer mapping and screenshots
    // use it.
    if (window_ && !kWindowFrameTexture) {
        frameWidth_ = w;
        frameHeight_ = h;
        return;
    }
    // PumpEvents comes here each frame with a window, so an unchanged size keeps its texture.
    // After a failed creation frame_ is null and the next call tries again.
    if (frame_ && w == frameWidth_ && h == frameHeight_) return;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ =
        SDL_CreateTexture(renderer_, SdlRenderer::kTargetFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    frameWidth_ = w;
    frameHeight_ = h;
    // Without target textures the frame goes straight to the window (no screenshots), or
    // to the offscreen surface at its first size.
    drawer_->SetTarget(frame_);
    // Offscreen, the frame is the output: the renderer's size is the frame's.
    if (!window_) SDL_SetRenderTarget(renderer_, frame_);
}

void SdlFrontEnd::Resize(int width, int height) {
    if (window_) {
        // Full screen is left first, since a full-screen window takes its size from the display
        // and not from SDL_SetWindowSize.
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)
            SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, width, height);
    } else {
        offscreenWidth_ = width;
        offscreenHeight_ = height;
    }
    if (drawer_) KeepFrameSized();
}

// Scales window coordinates to frame pixels: with a window 800 wide and a frame 1600 wide, x = 100
// becomes 200. A window without a size returns the point unscaled, which avoids dividing by zero.
Vec2 SdlFrontEnd::WindowToPixels(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0) return {x, y};
    return {x * float(frameWidth_) / float(ww), y * float(frameHeight_) / float(wh)};
}

void SdlFrontEnd::HandleEvent(const SDL_Event& e, Input& input, bool& open) {
    switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input.SetPointer(WindowToPixels(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; their mouse copies are skipped.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
            Vec2 p = WindowToPixels(float(e.button.x), float(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                input.PointerDown(p);
            else
                input.PointerUp(p);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only the first finger on the screen is the pointer.
            if (e.type == SDL_FINGERDOWN && !fingerDown_) {
                // The first finger is remembered by its id until it lifts. A second finger is
                // ignored meanwhile, and does not take over when the first lifts: it has to go
                // down again to become the pointer.
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
            } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
                break;
            }
            // SDL gives finger positions as fractions of the window, so 0.5 on a frame 1280 wide
            // is pixel 640; WindowToPixels would be the wrong scale here.
            Vec2 p{e.tfinger.x * float(frameWidth_), e.tfinger.y * float(frameHeight_)};
            if (e.type == SDL_FINGERDOWN)
                input.PointerDown(p);
            else if (e.type == SDL_FINGERMOTION)
                input.SetPointer(p);
            else {
                input.PointerUp(p);
                fingerDown_ = false;
            }
            break;
        }
        case SDL_TEXTINPUT:
            input.TypeText(e.text.text);
            break;
        case SDL_KEYDOWN:
            // Holding Backspace goes on deleting text; other keys count once per press, so a held
            // F11 does not flicker between modes.
            if (e.key.repeat && e.key.keysym.sym != SDLK_BACKSPACE) break;
            if (e.key.keysym.sym == SDLK_F11) {
                bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            // A phone's back key (SDL's "AC Back") is the game's back key, as Escape is.
            input.KeyDown(e.key.keysym.sym == SDLK_AC_BACK ? "Escape"
                                                           : SDL_GetKeyName(e.key.keysym.sym));
            break;
        default:
            break;
    }
}

bool SdlFrontEnd::PumpEvents(Input& input) {
    bool open = true;
    if (window_) {
        // The size is refreshed before the events are read, because their positions are scaled by
        // it.
        KeepFrameSized();
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e, input, open);
    }
    // The game is told the drawer's size, not the window's, so its screen is measured in pixels as
    // the pointer is.
    input.screenWidth = drawer_->Width();
    input.screenHeight = drawer_->Height();
    return open;
}

void SdlFrontEnd::ApplyDisplaySettings() {
    const DisplaySettings& wanted = Application::Display();
    // Called on each presented frame, so SDL is only bothered when one of the two settings
    // differs. On the first call applied_ is empty and both are set.
    if (applied_ && applied_->vsync == wanted.vsync &&
        applied_->screenMaySleep == wanted.screenMaySleep)
        return;
    SDL_RenderSetVSync(renderer_, wanted.vsync ? 1 : 0);
    if (wanted.screenMaySleep)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
    applied_ = wanted;
}

void SdlFrontEnd::Present(World&) {
    drawer_->Present();
    // Offscreen the drawn frame is itself the result, so there is nothing to show.
    if (!window_) return;
    ApplyDisplaySettings();
    if (frame_) {
        // The target goes back to the window, so that the copy lands there and not in the frame
        // texture itself.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

// Takes the pixels from the frame texture if there is one, else from the last frame drawn again
// (window), else from the offscreen surface. If none of these gives a picture, it warns and
// returns false.
bool SdlFrontEnd::SaveScreenshot(const std::string& file) {
    // Saved as RGBA32, whatever the frame is drawn in.
    SDL_Surface* shot = nullptr;
    SDL_Texture* again = nullptr;
    if (window_ && !frame_) {
        again = SDL_CreateTexture(renderer_, SdlRenderer::kTargetFormat, SDL_TEXTUREACCESS_TARGET,
                                  frameWidth_, frameHeight_);
        if (again && !drawer_->DrawAgain(again)) {
            SDL_DestroyTexture(again);
            again = nullptr;
        }
    }
    if (SDL_Texture* source = frame_ ? frame_ : again) {
        // SDL reads pixels from the current render target, so the source has to be made the target
        // first.
        SDL_SetRenderTarget(renderer_, source);
        shot = SDL_CreateRGBSurfaceWithFormat(0, frameWidth_, frameHeight_, 32,
                                              SDL_PIXELFORMAT_RGBA32);
        if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                         shot->pitch) != 0) {
            SDL_FreeSurface(shot);
            shot = nullptr;
        }
        // Offscreen the frame stays the target, as KeepFrameSized left it; only a window is
        // switched back.
        if (window_) SDL_SetRenderTarget(renderer_, nullptr);
        if (again) SDL_DestroyTexture(again);
    } else if (surface_) {
        shot = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    }
    if (!shot) {
        Log::Warning("Screenshot " + file + " not written: " + SDL_GetError());
        return false;
    }
    const bool ok = WritePngFile(*shot, file);
    SDL_FreeSurface(shot);
    return ok;
}

// Headless without offscreen goes straight to the null front end, and so does a failed SDL setup,
// so the result is never null. The renderer of whichever was chosen joins the world's systems.
std::unique_ptr<FrontEnd> CreateFrontEnd(World& world, const FrontEndOptions& options) {
    std::unique_ptr<FrontEnd> fe;
    if (!options.headless || options.offscreen) {
        auto sdl = options.headless ? SdlFrontEnd::Offscreen(options.width, options.height)
                                    : SdlFrontEnd::OpenWindow(options.width, options.height);
        if (sdl->ok())
            fe = std::move(sdl);
        else
            Log::Warning("Falling back to running without a window");
    }
    if (!fe) fe = std::make_unique<NullFrontEnd>();
    world.AddSystem(&fe->renderer());
    return fe;
}

}  // namespace vh
