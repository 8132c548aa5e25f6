#pragma once
// The desktop's stand-ins for the phone's services, handed to Platform for as long as this
// object lives: rewarded videos as an overlay, the games service as a local profile kept
// in the data folder ("profile.db"), the social SDK in the log, the share sheet into the
// data folder and the clipboard.
#include <filesystem>

#include "engine/services/desktop_rewarded_video.hpp"
#include "engine/services/desktop_share_sheet.hpp"
#include "engine/services/desktop_social_sdk.hpp"
#include "engine/services/local_profile.hpp"

namespace vh {

class DesktopServices {
  public:
    DesktopServices(const std::filesystem::path& dataFolder, DesktopShareSheet::Capture capture);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    DesktopRewardedVideo& videos() { return videos_; }

    // The boards and achievements of config.json, named in the game's current language.
    static LocalProfile::Catalogue Catalogue();

  private:
    DesktopRewardedVideo videos_;
    LocalProfile profile_;
    DesktopSocialSdk social_;
    DesktopShareSheet share_;
};

}  // namespace vh
