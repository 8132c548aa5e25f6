#pragma once
// The platform's share sheet: a screenshot with a text.
#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"

namespace vh {

class NativeShare : public Behaviour {
  public:
    std::string shareText;

    // Shares a capture of the screen with shareText. Until the desktop's share lands it
    // only says what would be shared.
    void ShareScreenshot() { Log::Info("Share: " + shareText); }
};

}  // namespace vh
