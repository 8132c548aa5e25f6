/*
 * Runs a countdown against the world's real time and reports one result through the callback given
 * to Play. Play notes the start and wires the buttons, Update redraws while a callback is waiting,
 * and both ways to end meet in Report: a button through End, destruction through OnDestroy.
 */
#include "engine/services/rewarded_video_overlay.hpp"

#include <cmath>

#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace vh {

void RewardedVideoOverlay::Play(std::function<void(RewardedResult)> onEnd) {
    onEnd_ = std::move(onEnd);
    startedAt_ = world().time.realtime;
    if (skipButton) skipButton->AddListener([this] { End(RewardedResult::Skipped); });
    if (closeButton) closeButton->AddListener([this] { End(RewardedResult::Finished); });
    Refresh();
}

float RewardedVideoOverlay::SecondsLeft() const {
    // With length 15, a start at 100 and a clock at 104.2, 10.8 seconds are left: the text rounds
    // up to 11 and the bar is filled to 0.28.
    double left = length - (world().time.realtime - startedAt_);
    return left > 0 ? float(left) : 0.f;
}

bool RewardedVideoOverlay::Earned() const {
    return SecondsLeft() <= 0;
}

void RewardedVideoOverlay::Update() {
    if (onEnd_) Refresh();
}

void RewardedVideoOverlay::Refresh() {
    const bool done = Earned();
    if (countdownText) countdownText->text = std::to_string(int(std::ceil(SecondsLeft())));
    if (counting) counting->SetActive(!done);
    if (earned) earned->SetActive(done);
    if (skipButton) skipButton->gameObject().SetActive(!done);
    if (closeButton) closeButton->gameObject().SetActive(done);
    // A length of 0 or less counts as fully watched and avoids the division.
    if (progress) progress->fillAmount = length > 0 ? 1 - SecondsLeft() / length : 1;
}

void RewardedVideoOverlay::End(RewardedResult result) {
    if (!onEnd_) return;
    world().Destroy(&gameObject());
    Report(result);
}

void RewardedVideoOverlay::Report(RewardedResult result) {
    // Emptied before the call, so neither a second press nor OnDestroy can report again, even from
    // inside the callback.
    auto onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    if (onEnd) onEnd(result);
}

void RewardedVideoOverlay::OnDestroy() {
    Report(RewardedResult::Failed);
}

void RewardedVideoOverlay::Reflect(Reflector& r) {
    r.Field("length", length);
    r.Field("countdownText", countdownText);
    r.Field("counting", counting);
    r.Field("earned", earned);
    r.Field("skipButton", skipButton);
    r.Field("closeButton", closeButton);
    r.Field("progress", progress);
}

}  // namespace vh
