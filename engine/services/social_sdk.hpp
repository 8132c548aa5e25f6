#pragma once
// What the game asks of a social SDK: start-up, app activation and app events. The
// desktop stand-in (DesktopSocialSdk) records them in the log.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vh {

class SocialSdk {
  public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // onInit runs on a later frame, whatever the outcome (ask IsInitialized). onHide runs
    // with false while the SDK covers the game and with true when it hands back.
    virtual void Init(std::function<void()> onInit, std::function<void(bool)> onHide) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> value,
                             const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace vh
