/*
 * Builds the coins, super coins and promo popups from their templates. The shared builder reads
 * what each row offers once, from the labels of the fresh copy, and binds the row's price button
 * to that reading. A click then leads to the ads manager for a free row, or to a confirm popup for
 * a row priced in super coins. No balance is changed here; the code only checks and shows them.
 */
#include "game/menus/currency_popups.hpp"

#include <charconv>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/balances.hpp"
#include "game/core/game_manager.hpp"
#include "game/menus/confirm_popup.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/promo_codes_manager.hpp"
#include "game/ui/ui_parts.hpp"

namespace vh {
namespace {

constexpr const char* kFree = "Free";

// The whole number a label begins with.
std::optional<int> LeadingNumber(GameObject& row, const char* path) {
    Text* label = PartText(row, path);
    // A missing label gives nothing without a log; only a label with unusable text is logged.
    if (!label) return std::nullopt;
    int value = 0;
    const std::string& text = label->text;
    // Parsing stops at the first character that is not a digit, so "250 coins" gives 250, but
    // "1,000" would give 1. Leading spaces and numbers too large for an int come back as errors.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && value >= 0) return value;
    Log::Warning("Currency row \"" + row.name + "\": \"" + text + "\" is not an amount");
    return std::nullopt;
}

// What a row offers, read from its labels as the template has them: the builder runs on
// the fresh copy, before its labels take the player's language ("Free" may then read
// "Gratis", and an amount need not lead its text).
struct Row {
    bool free = false;
    // Empty when the label could not be read; a click on such a row then does nothing.
    std::optional<int> amount;
    std::optional<int> price;  // super coins; none on a free row
};

bool IsFree(GameObject& row) {
    Text* price = PartText(row, "Price/PriceText");
    // The match is exact: "free" or "Free " counts as a priced row, and so does a row without the
    // label.
    return price && price->text == kFree;
}

Row Read(GameObject& row, bool free) {
    Row read;
    read.free = free;
    read.amount = LeadingNumber(row, "Info/AmountText");
    if (!read.free) read.price = LeadingNumber(row, "Price/PriceText");
    return read;
}

bool VideoReady() {
    return AdsManager::ads && AdsManager::ads->RewardedAdLoaded();
}

void OfferVideo(GameObject& popup, const Row& row, bool superCoins) {
    AdsManager* ads = AdsManager::ads.get();
    if (!ads || !row.amount) return;
    ads->currentPopupObj = &popup;
    ads->currentlySupercoins = superCoins;
    ads->currentReward = *row.amount;
    ads->ShowRewardedAd();
}

void OfferPack(PopupManager& popups, GameObject& popup, const Row& row) {
    GameManager* gm = GameManager::gm.get();
    if (!gm || !row.price || !row.amount) return;
    // The price sits in the second place of the amount, the super coins; the coins needed are 0.
    if (!Balances::CanAfford({0, *row.price})) {
        ConfirmPopup::NotEnough(popups, true);
        return;
    }
    popups.coinsIAPPopup = &popup;
    // A row of 500 coins for 40 super coins sends "coins|500|40". The popup is forced, so it shows
    // at once although the currency popup is still open.
    popups.Popup("confirm",
                 "coins|" + std::to_string(*row.amount) + "|" + std::to_string(*row.price), true);
}

// Hides the video rows while no video is ready and binds every row's price button.
GameObject* CurrencyPopup(PopupManager& popups, const PrefabRef& popupTemplate, bool superCoins) {
    GameObject* popup = popups.Copy(popupTemplate);
    if (!popup) return nullptr;
    CurrencyPopups::RefreshAmount(popup);
    OnPartClick(*popup, "Placeholder/Close", popups.Closing(*popup, true));
    GameObject* rows = FindPart(*popup, "Placeholder/IAPScroll/IAP");
    if (!rows) return popup;
    for (const auto& child : rows->children()) {
        GameObject& row = *child;
        const bool free = IsFree(row);
        // Checked once, while the popup is built. A hidden row still gets its click below.
        if (free && !VideoReady()) row.SetActive(false);
        // Priced rows of the super coins popup get no click from this builder.
        if (!free && superCoins) continue;
        const Row offer = Read(row, free);
        Ref<PopupManager> self(&popups);
        Ref<GameObject> popupRef(popup);
        // The offer is captured by value, so later changes to the labels do not alter what the
        // click does.
        OnPartClick(row, "Price", [self, popupRef, offer, superCoins] {
            if (!self || !popupRef) return;
            SoundManager::Play("UISFX");
            if (offer.free)
                OfferVideo(*popupRef, offer, superCoins);
            else
                OfferPack(*self, *popupRef, offer);
        });
    }
    return popup;
}

}  // namespace

GameObject* CurrencyPopups::Coins(PopupManager& popups) {
    return CurrencyPopup(popups, popups.coinsPopup, false);
}

GameObject* CurrencyPopups::SuperCoins(PopupManager& popups) {
    return CurrencyPopup(popups, popups.supercoinsPopup, true);
}

GameObject* CurrencyPopups::Promo(PopupManager& popups) {
    GameObject* popup = popups.Copy(popups.promoPopup);
    if (!popup) return nullptr;
    GameObject* entry = FindPart(*popup, "Placeholder/PromoField");
    Ref<InputField> field(entry ? entry->GetComponent<InputField>() : nullptr);
    // Closing runs this action before it closes the popup, so the field can still be read.
    auto submit = [field] {
        GameManager* gm = GameManager::gm.get();
        if (field && gm && gm->promo) gm->promo->SumbitCode(field->text);
    };
    popups.SetUpPopup(*popup, {}, "submit", submit, "close", {}, {}, {}, true);
    return popup;
}

void CurrencyPopups::RefreshAmount(GameObject* popup) {
    GameManager* gm = GameManager::gm.get();
    if (!popup || !gm) return;
    // The super coins part is looked for first, so a popup that has both parts gets only that
    // balance refreshed.
    if (popup->Find("Placeholder/SuperCoins"))
        SetPartText(*popup, "Placeholder/SuperCoins/SuperCoinsText",
                    std::to_string(gm->superCoins));
    else if (popup->Find("Placeholder/Coins"))
        SetPartText(*popup, "Placeholder/Coins/CoinsText", std::to_string(gm->coins));
}

}  // namespace vh
