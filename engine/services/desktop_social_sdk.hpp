#pragma once
// The social SDK on the desktop: starts on a later frame and writes app activations and
// app events to the log. It never covers the game, so it never hides it.
#include <memory>

#include "engine/services/social_sdk.hpp"

namespace vh {

class DesktopSocialSdk : public SocialSdk {
  public:
    DesktopSocialSdk();

    bool IsInitialized() const override { return *initialized_; }
    void Init(std::function<void()> onInit, std::function<void(bool)> onHide) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> value,
                     const std::map<std::string, std::string>& parameters) override;

  private:
    std::shared_ptr<bool> initialized_;
};

}  // namespace vh
