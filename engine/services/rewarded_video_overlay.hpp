#pragma once
// The desktop's rewarded "video": covers the screen, counts down in real time (so it runs
// while the game is paused) and offers to skip. Once the countdown has run out the reward
// is earned and the close button ends it as finished; skipping before ends it as skipped.
// Destroyed without either (the run ends), it fails.
#include <functional>

#include "engine/scene/component.hpp"
#include "engine/services/rewarded_video.hpp"

namespace vh {

class Button;
class GameObject;
class Image;
class Text;

class RewardedVideoOverlay : public Behaviour {
  public:
    float length = 15;  // real seconds until the reward is earned
    Ref<Text> countdownText;
    Ref<GameObject> counting;  // shown while the countdown runs
    Ref<GameObject> earned;    // shown once the reward is earned
    Ref<Button> skipButton;
    Ref<Button> closeButton;
    Ref<Image> progress;  // filled with the part watched

    // Starts the countdown; onEnd runs once, when the video ends.
    void Play(std::function<void(RewardedResult)> onEnd);
    bool Earned() const;
    float SecondsLeft() const;

    void Update() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;

  private:
    void Refresh();
    void End(RewardedResult result);
    void Report(RewardedResult result);
    std::function<void(RewardedResult)> onEnd_;
    double startedAt_ = 0;
};

}  // namespace vh
