/*
 * Computes the button's scale and the icon's sideways offset afresh from two clocks on each update
 * instead of adding to the last values, so no error builds up.
 */
#include "game/progress/level_button_motion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vh {

// A press during a shake starts it over at full length.
void LevelButtonMotion::Shake() {
    shakeLeft_ = shakeTime;
}

void LevelButtonMotion::Update() {
    const float dt = world().time.unscaledDeltaTime;
    constexpr float kTau = 2 * std::numbers::pi_v<float>;
    float scale = 1;
    if (pulsing && pulsePeriod > 0) {
        pulseClock_ = std::fmod(pulseClock_ + dt, pulsePeriod);
        // The cosine term goes from 0 to 1 and back: with period 1.4 and pulse scale 0.06, clock
        // 0.7 gives 1.06.
        scale += pulseScale * 0.5f * (1 - std::cos(kTau * pulseClock_ / pulsePeriod));
    } else {
        // The next pulse then starts from scale 1 without a jump.
        pulseClock_ = 0;
    }
    gameObject().transform.localScale = {scale, scale};

    GameObject* icon = gameObject().Find("LockedIcon");
    auto* rect = icon ? icon->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    shakeLeft_ = std::max(0.f, shakeLeft_ - dt);
    float offset = 0;
    if (shakeLeft_ > 0 && shakeTime > 0) {
        // Runs from 0 to 1. With the default values and 0.35 s left it is 0.125: the sine is at
        // its first peak and the offset is 14 * 0.875 = 12.25.
        const float done = 1 - shakeLeft_ / shakeTime;
        offset = shakeDistance * (1 - done) *
                 std::sin(std::numbers::pi_v<float> * float(shakeSwings) * done);
    }
    rect->anchoredPosition.x = offset;
}

void LevelButtonMotion::Reflect(Reflector& r) {
    r.Field("pulseScale", pulseScale);
    r.Field("pulsePeriod", pulsePeriod);
    r.Field("shakeDistance", shakeDistance);
    r.Field("shakeTime", shakeTime);
    r.Field("shakeSwings", shakeSwings);
    r.Field("pulsing", pulsing);
}

}  // namespace vh
