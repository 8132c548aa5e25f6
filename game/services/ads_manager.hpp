#pragma once
// Rewarded videos: a video watched to the end pays the pending reward. One instance for the
// whole run, on its own object tagged "AdsManager".
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

enum class RewardedResult { Failed, Skipped, Finished };

class AdsManager : public Behaviour {
  public:
    static Ref<AdsManager> ads;

    std::string gameId;
    bool originalInstance = false;
    std::vector<int> rewardedAds;  // amounts the main menu's watch-ad button offers
    int currentReward = 0;
    bool currentlySupercoins = false;
    Ref<GameObject> currentPopupObj;  // the popup the reward was offered in, if any

    bool RewardedAdLoaded() const;
    void ShowRewardedAd();
    void HandleRewardedAdResult(RewardedResult result);

    void Reflect(Reflector& r) override;
};

}  // namespace vh
