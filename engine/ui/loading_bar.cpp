/*
 * Moves shown_ towards value each frame and writes it to the target image's fillAmount. With no
 * image found, shown_ still advances.
 */
#include "engine/ui/loading_bar.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/image.hpp"

namespace vh {

Image* LoadingBar::Target() const {
    return fill ? fill.get() : gameObject().GetComponent<Image>();
}

void LoadingBar::SetValue(float progress) {
    value = Clamp(progress, 0, 1);
}

void LoadingBar::Start() {
    // Starts at the current value, without easing up from zero.
    shown_ = Clamp(value, 0, 1);
    if (Image* image = Target()) image->fillAmount = shown_;
}

void LoadingBar::Update() {
    float target = Clamp(value, 0, 1);
    // Real time: loading runs while the game may be paused.
    float step = fillSpeed * float(world().time.unscaledDeltaTime);
    // min and max stop the step at the target: at speed 2 a 0.1 s frame moves 0.2, so 0.9 heading
    // for 1 lands on 1.
    shown_ = fillSpeed <= 0 ? target
                            : (shown_ < target ? std::min(target, shown_ + step)
                                               : std::max(target, shown_ - step));
    if (Image* image = Target()) image->fillAmount = shown_;
}

void LoadingBar::Reflect(Reflector& r) {
    r.Field("fill", fill);
    r.Field("value", value);
    r.Field("fillSpeed", fillSpeed);
}

}  // namespace vh
