#pragma once
// The phone's services the game uses, picked in one place. The program hands over its
// desktop stand-ins (with the data folder) and tests their doubles; a service nobody
// handed over is a fresh desktop stand-in that keeps nothing on disk.
#include "engine/services/games_service.hpp"
#include "engine/services/rewarded_video.hpp"
#include "engine/services/share_sheet.hpp"
#include "engine/services/social_sdk.hpp"

namespace vh {

struct ServiceSet {
    RewardedVideo* rewardedVideo = nullptr;
    GamesService* games = nullptr;
    SocialSdk* social = nullptr;
    ShareSheet* share = nullptr;
};

class PlatformServices {
  public:
    // The caller keeps the services alive while they are in use. Every call starts the
    // stand-ins it falls back on anew.
    static void Use(const ServiceSet& services);

    static RewardedVideo& Ads();
    static GamesService& Games();
    static SocialSdk& Social();
    static ShareSheet& Share();
};

}  // namespace vh
