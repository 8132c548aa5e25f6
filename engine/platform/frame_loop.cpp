#include "engine/platform/frame_loop.hpp"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace vh {

#ifdef __EMSCRIPTEN__
namespace {
struct BrowserLoop {
    std::function<bool()> frame;
    std::function<int()> finish;
};

// The frame rate the game asks for (FrameLoop::Pace); 0: every animation frame.
int g_targetFrameRate = 0;
double g_nextFrameDue = 0;  // ms
// An animation frame this much early still runs one (they come at the display's rate,
// give or take a little).
constexpr double kEarlyMs = 3;

void BrowserFrame(void* data) {
    // A test on the page holds the frames to send an event between two of them (holdAfter
    // in app/web/page.js).
    if (EM_ASM_INT({ return Module.vornholdHeld ? 1 : 0; })) return;
    auto* loop = static_cast<BrowserLoop*>(data);
    const double start = emscripten_get_now();
    // A display faster than the game's frame rate (or a headless browser, which does not
    // wait for one) skips animation frames, as the desktop waits out the rest of a frame.
    if (g_targetFrameRate > 0) {
        const double period = 1000.0 / g_targetFrameRate;
        if (start < g_nextFrameDue - kEarlyMs) return;
        // Due a period after this one was due, so that early and late ones even out; after
        // a long frame, a period from now.
        g_nextFrameDue = start - g_nextFrameDue > period ? start + period : g_nextFrameDue + period;
    }
    const bool more = loop->frame();
    // When the frame's work began and ended, in ms (the page's budgets).
    EM_ASM(
        {
            if (Module.vornholdFrameDone) Module.vornholdFrameDone($0, $1);
        },
        start, emscripten_get_now());
    if (more) return;
    emscripten_cancel_main_loop();
    int code = loop->finish();
    delete loop;
    EM_ASM(
        {
            if (Module.vornholdEnded) Module.vornholdEnded($0);
        },
        code);
}
}  // namespace

int FrameLoop::Run(std::function<bool()> frame, std::function<int()> finish) {
    // 0 frames per second: on the browser's animation frames.
    emscripten_set_main_loop_arg(BrowserFrame, new BrowserLoop{std::move(frame), std::move(finish)},
                                 0, false);
    return 0;
}

void FrameLoop::Pace(int targetFrameRate, double) {
    g_targetFrameRate = targetFrameRate;
}
#else
int FrameLoop::Run(std::function<bool()> frame, std::function<int()> finish) {
    while (frame()) {
    }
    return finish();
}

void FrameLoop::Pace(int targetFrameRate, double spent) {
    if (targetFrameRate <= 0) return;
    double wait = 1.0 / targetFrameRate - spent;
    if (wait > 0) SDL_Delay(Uint32(wait * 1000));
}
#endif

}  // namespace vh
