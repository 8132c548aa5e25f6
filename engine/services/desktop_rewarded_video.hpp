#pragma once
// Rewarded videos on the desktop: a full-screen overlay (the "RewardedVideoOverlay"
// template) with a real-time countdown and a skip button. A video is ready a moment after
// start and again a few seconds after each one; the result arrives on a later frame.
// Headless runs and tests can script the next result instead of watching.
#include <memory>
#include <optional>

#include "engine/services/rewarded_video.hpp"

namespace vh {

class DesktopRewardedVideo : public RewardedVideo {
  public:
    static constexpr double kFirstReadySeconds = 1.0;  // real seconds after Initialize
    static constexpr double kReadyAgainSeconds = 5.0;  // real seconds after each video

    DesktopRewardedVideo();

    bool IsSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, std::function<void(RewardedResult)> onResult) override;

    // The next video ends so at once, without the overlay.
    void ScriptNext(RewardedResult result);
    bool showing() const { return state_->showing; }

  private:
    struct State {
        bool initialized = false;
        bool showing = false;
        double readyAt = 0;  // real time of the running world
        std::optional<RewardedResult> scripted;
    };
    // Shared with the overlay's completion, which may outlive this object.
    std::shared_ptr<State> state_;
};

}  // namespace vh
