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

void BrowserFrame(void* data) {
    auto* loop = static_cast<BrowserLoop*>(data);
    const double start = emscripten_get_now();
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

void FrameLoop::Pace(int, double) {}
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
