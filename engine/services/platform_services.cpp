#include "engine/services/platform_services.hpp"

#include <memory>

#include "engine/core/process_wide.hpp"
#include "engine/services/desktop_rewarded_video.hpp"
#include "engine/services/desktop_share_sheet.hpp"
#include "engine/services/desktop_social_sdk.hpp"
#include "engine/services/local_profile.hpp"

namespace vh {
namespace {
struct Fallbacks {
    DesktopRewardedVideo rewardedVideo;
    LocalProfile games{{}, {}};
    DesktopSocialSdk social;
    DesktopShareSheet share{{}, {}};
};

struct InUse {
    ProcessWide<ServiceSet> chosen;
    std::unique_ptr<Fallbacks> fallbacks = std::make_unique<Fallbacks>();
};

InUse& Current() {
    static InUse current;
    return current;
}
}  // namespace

void PlatformServices::Use(const ServiceSet& services) {
    Current().chosen = services;
    Current().fallbacks = std::make_unique<Fallbacks>();
}

RewardedVideo& PlatformServices::Ads() {
    InUse& c = Current();
    return c.chosen->rewardedVideo ? *c.chosen->rewardedVideo : c.fallbacks->rewardedVideo;
}

GamesService& PlatformServices::Games() {
    InUse& c = Current();
    return c.chosen->games ? *c.chosen->games : c.fallbacks->games;
}

SocialSdk& PlatformServices::Social() {
    InUse& c = Current();
    return c.chosen->social ? *c.chosen->social : c.fallbacks->social;
}

ShareSheet& PlatformServices::Share() {
    InUse& c = Current();
    return c.chosen->share ? *c.chosen->share : c.fallbacks->share;
}

}  // namespace vh
