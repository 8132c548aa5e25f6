#include "game/ui/fps_counter.hpp"

#include <cmath>
#include <string>

#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {

int RoundFrameRate(float framesPerSecond) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(framesPerSecond));
}

void FpsCounter::Start() {
    StartCoroutine(UpdateFps());
}

Co FpsCounter::UpdateFps() {
    for (;;) {
        // A frame without game time (paused) says nothing about the rate.
        float frame = world().time.deltaTime;
        if (Fps && frame > 0) Fps->text = "FPS - " + std::to_string(RoundFrameRate(1 / frame));
        co_await WaitSeconds(1);
    }
}

void FpsCounter::Reflect(Reflector& r) {
    r.Field("Fps", Fps);
}

}  // namespace vh
