#pragma once
// Rewarded videos: a video watched to the end pays the pending reward. One instance for the
// whole run, on its own object tagged "AdsManager". The videos come from the platform
// (PlatformServices::Ads()); on the desktop they are a stand-in overlay.
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/services/rewarded_video.hpp"

namespace vh {

class AdsManager : public Behaviour {
  public:
    static Ref<AdsManager> ads;

    std::string gameId;  // "" = the one in config.json
    bool originalInstance = false;
    std::vector<int> rewardedAds;  // amounts the main menu's watch-ad button offers
    int currentReward = 0;
    bool currentlySupercoins = false;
    Ref<GameObject> currentPopupObj;  // the popup the reward was offered in, if any

    void Awake() override;
    void Start() override;

    bool RewardedAdLoaded() const;
    // Shows a video when one is ready; its result comes on a later frame. Callers set the
    // pending reward in the same handler.
    void ShowRewardedAd();
    void HandleRewardedAdResult(RewardedResult result);

    // "AdsManager.WatchForCoins" (argument: the coins a finished video pays), for a button
    // in a scene file that offers a video as the main menu's watch-ad button does.
    static void RegisterActions();

    void Reflect(Reflector& r) override;
};

}  // namespace vh
