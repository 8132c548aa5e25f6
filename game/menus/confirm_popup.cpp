/*
 * Build splits a request, picks the builder for its first field, and gets back a popup whose yes
 * button carries the action. Nothing is spent or reset until that button is pressed, which may be
 * much later, so the purchase actions look up the game manager and the item again. They also hold
 * the popup manager by Ref and test it first. A purchase that fails leads to NotEnough, which
 * offers the popup selling the missing currency.
 */
#include "game/menus/confirm_popup.hpp"

#include <charconv>
#include <optional>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/split.hpp"
#include "engine/ui/image.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/balances.hpp"
#include "game/core/game_manager.hpp"
#include "game/gameplay/achievements.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/menus/progress_reset.hpp"
#include "game/progress/items_manager.hpp"

namespace vh {
namespace {

std::vector<std::string> Fields(const std::string& request) {
    std::vector<std::string> fields;
    for (std::string_view field : SplitAt(request, '|')) fields.emplace_back(field);
    return fields;
}

// Accepts only digits that fit an int and fill the whole text: "250" passes, while "", "-5", "12x"
// and an overflowing number give none.
std::optional<int> Whole(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

GameObject* Ask(PopupManager& popups, const LocalizedString& question, const char* yes,
                PopupManager::ActionDelegate action, bool closesItself = true) {
    // When no copy could be made, nothing is set up and the null goes back to Build, which treats
    // it like a refused request.
    GameObject* popup = popups.Copy(popups.defaultPopup);
    if (popup)
        popups.SetUpPopup(*popup, question, yes, std::move(action), "close", {}, {}, {},
                          closesItself);
    return popup;
}

// A question whose yes cannot be undone shows that button red.
GameObject* MarkedDestructive(GameObject* popup) {
    // A missing popup, button or image is tolerated, and the popup is returned as it came, so the
    // call can wrap Ask directly.
    GameObject* yes = popup ? popup->Find("Placeholder/Action1") : nullptr;
    if (auto* image = yes ? yes->GetComponent<Image>() : nullptr)
        image->sprite = SpriteRef{"button_red"};
    return popup;
}

// The question for a price text: "250 coins" or "5 super coins"; none for another text.
std::optional<LocalizedString> BuyItemQuestion(const std::string& price) {
    // The longer unit must be tried first, because "5 super coins" also ends in " coins"; the
    // other order would leave "5 super", which is no number, and refuse the request.
    for (auto [unit, key] : {std::pair{" super coins", "buyItemForSuperCoins"},
                             std::pair{" coins", "buyItemForCoins"}}) {
        if (!price.ends_with(unit)) continue;
        std::string amount = price.substr(0, price.size() - std::string_view(unit).size());
        if (!Whole(amount)) return std::nullopt;
        return LocalizedString(key, {amount});
    }
    return std::nullopt;
}

GameObject* ShopItem(PopupManager& popups, const std::vector<std::string>& fields) {
    GameManager* gm = GameManager::gm.get();
    // The item must exist before the question is asked. The action below keeps its name rather
    // than a pointer, and BuyShopItem finds it again.
    if (fields.size() != 3 || !gm || !gm->im || !gm->im->GetItemByName(fields[1])) return nullptr;
    std::optional<LocalizedString> question = BuyItemQuestion(fields[2]);
    if (!question) return nullptr;
    Ref<PopupManager> self(&popups);
    return Ask(
        popups, *question, "buy",
        [self, name = fields[1]] {
            if (self) ConfirmPopup::BuyShopItem(*self, name);
        },
        false);
}

void PlayCoinSound() {
    SoundManager::Play("Coin");
}

GameObject* CoinPack(PopupManager& popups, const std::vector<std::string>& fields) {
    // A wrong number of fields empties both values, so one test below refuses it together with bad
    // numbers. The question shows the fields as text, while the action keeps the parsed numbers.
    std::optional<int> amount = fields.size() == 3 ? Whole(fields[1]) : std::nullopt;
    std::optional<int> price = fields.size() == 3 ? Whole(fields[2]) : std::nullopt;
    if (!amount || !price) return nullptr;
    Ref<PopupManager> self(&popups);
    return Ask(popups, LocalizedString("buyCoinPack", {fields[1], fields[2]}), "buy",
               [self, amount = *amount, price = *price] {
                   if (self) ConfirmPopup::BuyCoinPack(*self, amount, price);
               });
}

}  // namespace

GameObject* ConfirmPopup::Build(PopupManager& popups, const std::string& request) {
    const std::vector<std::string> fields = Fields(request);
    GameObject* popup = nullptr;
    if (fields[0] == "shop")
        popup = ShopItem(popups, fields);
    else if (fields[0] == "coins")
        popup = CoinPack(popups, fields);
    else if (fields[0] == "reset")
        popup = MarkedDestructive(
            Ask(popups, "resetQuestion", "resetAction", [] { ProgressReset::Run(); }));
    // The request is blamed only while there is a template to copy; without one, even a good
    // request opens nothing.
    if (!popup && popups.defaultPopup)
        Log::Warning("Confirmation \"" + request +
                     "\" is not a request the game knows; "
                     "nothing opened");
    return popup;
}

void ConfirmPopup::BuyShopItem(PopupManager& popups, const std::string& itemName) {
    GameManager* gm = GameManager::gm.get();
    const ItemInfo* item = gm && gm->im ? gm->im->GetItemByName(itemName) : nullptr;
    if (!item) return;
    // BuyItem makes the payment itself. Its refusal is answered as a lack of money, in super coins
    // when the item has a super price of 1 or more, otherwise in coins.
    if (!gm->im->BuyItem(itemName)) {
        NotEnough(popups, item->superPrice >= 1);
        return;
    }
    // Reached only after a successful purchase, so a refused one gives neither sound nor
    // achievement.
    PlayCoinSound();
    ReportAchievement("achievement_1up");
}

void ConfirmPopup::BuyCoinPack(PopupManager& popups, int amount, int price) {
    if (!GameManager::gm) return;
    // Both pairs are coins first, super coins second: 100 coins for 5 super coins takes {0, 5} and
    // gives {100, 0}. Price and gain go in one call, so a refusal adds no coins.
    if (!Balances::Spend({0, price}, {amount, 0})) {
        NotEnough(popups, true);
        return;
    }
    PlayCoinSound();
    // The shown amounts are refreshed while the popup is still referenced; after that the manager
    // lets go of it.
    popups.RefreshAmount(popups.coinsIAPPopup.get());
    popups.coinsIAPPopup = nullptr;
}

// One flag picks both the message and the popup behind its button, so the two stay on the same
// currency.
void ConfirmPopup::NotEnough(PopupManager& popups, bool superCoins) {
    Ref<PopupManager> self(&popups);
    popups.Popup(
        "info", superCoins ? "notEnoughSuperCoins" : "notEnoughCoins", true,
        [self, superCoins] {
            if (self) self->Popup(superCoins ? "superCoins" : "coins", "", true);
        },
        "getCoins");
}

}  // namespace vh
