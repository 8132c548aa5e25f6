#include "game/services/ads_manager.hpp"

#include "engine/serial/reflect.hpp"

namespace vh {

Ref<AdsManager> AdsManager::ads;

bool AdsManager::RewardedAdLoaded() const {
    return false;
}

void AdsManager::ShowRewardedAd() {}

void AdsManager::HandleRewardedAdResult(RewardedResult) {}

void AdsManager::Reflect(Reflector& r) {
    r.Field("gameId", gameId);
    r.Field("rewardedAds", rewardedAds);
    r.Field("currentReward", currentReward);
    r.Field("currentlySupercoins", currentlySupercoins);
}

}  // namespace vh
