#pragma once
// The platform's share sheet (PlatformServices::Share()): a screenshot with a text. Subject,
// address and picture name are set on the component in the launch scene.
#include <string>

#include "engine/scene/component.hpp"

namespace vh {

class NativeShare : public Behaviour {
  public:
    std::string shareText;
    std::string subject;
    std::string url;  // "" = the game's web page from config.json
    std::string pictureName = "share.png";

    // Shares the frame last shown together with shareText.
    void ShareScreenshot();
    void Reflect(Reflector& r) override;
};

}  // namespace vh
