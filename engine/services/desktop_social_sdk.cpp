/*
 * Answers the social SDK calls with log lines; only Init changes state, by posting a callback that
 * raises the shared initialized flag.
 */
#include "engine/services/desktop_social_sdk.hpp"

#include "engine/core/log.hpp"
#include "engine/services/platform_callbacks.hpp"

namespace vh {

DesktopSocialSdk::DesktopSocialSdk() : initialized_(std::make_shared<bool>(false)) {}

// The hide callback is ignored. The posted closure holds the flag itself, so it may run after this
// object is gone.
void DesktopSocialSdk::Init(std::function<void()> onInit, std::function<void(bool)>) {
    std::shared_ptr<bool> initialized = initialized_;
    PlatformCallbacks::Post([initialized, onInit] {
        *initialized = true;
        Log::Info("Social SDK: desktop stand-in ready");
        if (onInit) onInit();
    });
}

void DesktopSocialSdk::ActivateApp() {
    Log::Info("Social SDK: app activated");
}

void DesktopSocialSdk::LogAppEvent(const std::string& name, std::optional<float> value,
                                   const std::map<std::string, std::string>& parameters) {
    // Gives, for example, level = 2.000000, mode = "easy", with parameters in key order.
    std::string line = "Social SDK: app event " + name;
    if (value) line += " = " + std::to_string(*value);
    for (const auto& [key, text] : parameters) line += ", " + key + " = \"" + text + "\"";
    Log::Info(line);
}

}  // namespace vh
