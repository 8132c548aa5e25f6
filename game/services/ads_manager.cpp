/*
 * Pays a pending reward when a rewarded video finishes. Awake elects one instance that outlives
 * scene changes, and Start sets up the platform's video client for it alone. A caller asks for a
 * video and fills in the reward fields; the result comes back through the static `ads` reference
 * to HandleRewardedAdResult, which credits the balances and clears those fields.
 */
#include "game/services/ads_manager.hpp"

#include <charconv>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/services/platform_services.hpp"
#include "engine/ui/ui_actions.hpp"
#include "game/core/balances.hpp"
#include "game/core/game_manager.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/services/service_config.hpp"

namespace vh {

Ref<AdsManager> AdsManager::ads;

void AdsManager::Awake() {
    auto tagged = world().FindAllWithTag("AdsManager");
    // The count includes this object. A later scene's copy sees two and removes itself; an object
    // without the tag is never adopted, as the count must be exactly one.
    if (tagged.size() > 1 && !originalInstance) {
        world().Destroy(&gameObject());
        return;
    }
    if (tagged.size() != 1) return;
    ads = this;
    originalInstance = true;
    world().DontDestroyOnLoad(gameObject());
}

void AdsManager::Start() {
    if (!originalInstance) return;
    // An id set on the component wins over the configured one.
    if (gameId.empty()) gameId = ServiceConfig::Current().adsGameId;
    RewardedVideo& videos = PlatformServices::Ads();
    if (videos.IsSupported()) videos.Initialize(gameId, ServiceConfig::Current().adsTestMode);
}

bool AdsManager::RewardedAdLoaded() const {
    return PlatformServices::Ads().IsReady(ServiceConfig::Current().rewardedPlacement);
}

void AdsManager::ShowRewardedAd() {
    if (!RewardedAdLoaded()) return;
    PlatformServices::Ads().Show(ServiceConfig::Current().rewardedPlacement,
                                 [](RewardedResult result) {
                                     // Looks the instance up when the result arrives instead of
                                     // capturing `this`, which might be gone by then.
                                     if (ads) ads->HandleRewardedAdResult(result);
                                 });
}

void AdsManager::HandleRewardedAdResult(RewardedResult result) {
    GameManager* gm = GameManager::gm.get();
    if (gm && gm->mm) gm->mm->RefreshBottom();
    if (result == RewardedResult::Failed) {
        Log::Info("Rewarded ad failed to show.");
        return;
    }
    if (result == RewardedResult::Skipped) {
        Log::Info("Rewarded ad was skipped.");
        return;
    }
    // The first number is coins, the second super coins: a reward of 50 pays {50, 0}, or {0, 50}
    // when flagged as super coins.
    Balances::Earn(currentlySupercoins ? Balances::Amount{0, currentReward}
                                       : Balances::Amount{currentReward, 0});
    // Cleared once paid, so the same reward cannot be credited again by a later result.
    currentlySupercoins = false;
    currentReward = 0;
    // The popup may have been closed while the video played.
    if (currentPopupObj && gm && gm->popup) gm->popup->RefreshAmount(currentPopupObj.get());
    currentPopupObj = nullptr;
    Log::Info("Rewarded ad was finished.");
}

void AdsManager::RegisterActions() {
    UiActions::Register("AdsManager.WatchForCoins", [](GameObject*, const std::string& amount) {
        if (!ads) return;
        int coins = 0;
        // Text that does not start with a number leaves coins at 0.
        std::from_chars(amount.data(), amount.data() + amount.size(), coins);
        ads->ShowRewardedAd();
        ads->currentReward = coins;
        ads->currentlySupercoins = false;
        ads->currentPopupObj = nullptr;
    });
}

void AdsManager::Reflect(Reflector& r) {
    r.Field("gameId", gameId);
    r.Field("originalInstance", originalInstance);
    r.Field("rewardedAds", rewardedAds);
    r.Field("currentReward", currentReward);
    r.Field("currentlySupercoins", currentlySupercoins);
    r.Field("currentPopupObj", currentPopupObj);
}

}  // namespace vh
