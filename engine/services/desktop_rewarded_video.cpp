/*
 * Imitates a rewarded video with a small state: not initialized, waiting until readyAt, ready, or
 * showing. Show refuses unless ready, then takes its result from a scripted value or from the
 * overlay, and both routes finish through the same closure. That closure starts the next wait and
 * posts the result through PlatformCallbacks, so the caller never gets it from inside Show.
 */
#include "engine/services/desktop_rewarded_video.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/services/overlay.hpp"
#include "engine/services/platform_callbacks.hpp"
#include "engine/services/rewarded_video_overlay.hpp"

namespace vh {
namespace {
// Without a running world the time counts as 0.
double RealSecondsNow() {
    World* world = World::CurrentOrNull();
    return world ? world->time.realtime : 0;
}

// onResult must hold a function, because it is called without a test.
void Deliver(std::function<void(RewardedResult)> onResult, RewardedResult result) {
    PlatformCallbacks::Post([onResult = std::move(onResult), result] { onResult(result); });
}
}  // namespace

const char* ToString(RewardedResult result) {
    switch (result) {
        case RewardedResult::Failed:
            return "failed";
        case RewardedResult::Skipped:
            return "skipped";
        case RewardedResult::Finished:
            return "finished";
    }
    return "?";
}

DesktopRewardedVideo::DesktopRewardedVideo() : state_(std::make_shared<State>()) {}

void DesktopRewardedVideo::Initialize(const std::string& gameId, bool testMode) {
    state_->initialized = true;
    // Initialized at real time 12.0, the first video is ready at 13.0.
    state_->readyAt = RealSecondsNow() + kFirstReadySeconds;
    Log::Info("Rewarded videos: desktop stand-in for game \"" + gameId + "\"" +
              (testMode ? " (test mode)" : ""));
}

bool DesktopRewardedVideo::IsReady(const std::string&) const {
    return state_->initialized && !state_->showing && RealSecondsNow() >= state_->readyAt;
}

void DesktopRewardedVideo::Show(const std::string& placement,
                                std::function<void(RewardedResult)> onResult) {
    if (!IsReady(placement)) {
        // A refused request leaves the state as it was; a scripted result stays for the next
        // accepted Show.
        Deliver(std::move(onResult), RewardedResult::Failed);
        return;
    }
    std::shared_ptr<State> state = state_;
    state->showing = true;
    // Captures the shared state rather than this, so it still works if the service is destroyed
    // during a video. The wait starts here, before the result is delivered: a video ending at 40.0
    // allows the next from 45.0.
    auto end = [state, onResult = std::move(onResult)](RewardedResult result) {
        state->showing = false;
        state->readyAt = RealSecondsNow() + kReadyAgainSeconds;
        Deliver(onResult, result);
    };
    if (state->scripted) {
        RewardedResult result = *state->scripted;
        // Cleared so that one script serves one video; the value was copied out first because
        // reset discards it.
        state->scripted.reset();
        end(result);
        return;
    }
    GameObject* overlay = OpenOverlay("RewardedVideoOverlay");
    auto* video = overlay ? overlay->GetComponent<RewardedVideoOverlay>() : nullptr;
    if (!video) {
        Log::Warning("Rewarded videos: no video overlay to show " + placement);
        // The overlay outlives scene loads, so a copy without the video component would otherwise
        // stay around.
        if (overlay) World::Current().Destroy(overlay);
        end(RewardedResult::Failed);
        return;
    }
    // showing stays true, and further requests fail, until the overlay calls end.
    video->Play(end);
}

void DesktopRewardedVideo::ScriptNext(RewardedResult result) {
    state_->scripted = result;
}

}  // namespace vh
