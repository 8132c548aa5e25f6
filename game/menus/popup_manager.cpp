/*
 * Opens popups by kind and keeps the open ones in a list that works as a queue. Popup looks the
 * kind up in a table, lets its builder make a copy under the canvas, and appends the copy; it
 * stays hidden while others are open unless it is forced to show. The buttons are bound to
 * closures from Closing, which run their action and then call ClosePopup. That removes one popup
 * and shows the front of the list, so waiting popups appear in the order they were opened.
 */
#include "game/menus/popup_manager.hpp"

#include <map>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/storage/preferences.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/back_button.hpp"
#include "game/core/game_config.hpp"
#include "game/core/game_manager.hpp"
#include "game/menus/confirm_popup.hpp"
#include "game/menus/currency_popups.hpp"
#include "game/menus/daily_reward.hpp"
#include "game/menus/shop_item_popup.hpp"
#include "game/ui/ui_parts.hpp"
#include "game/ui/web_link.hpp"

namespace vh {
namespace {

using Builder = std::function<GameObject*(PopupManager&, const std::string& info, bool forceShow,
                                          const PopupManager::ActionDelegate& action,
                                          const std::string& actionText)>;

// Wraps a builder method that takes no arguments as a table entry, dropping the info, force flag,
// action and action text. The method is a template argument, so the lambda needs no capture.
template <GameObject* (PopupManager::*Build)()>
Builder Plain() {
    return [](PopupManager& p, const std::string&, bool, const PopupManager::ActionDelegate&,
              const std::string&) { return (p.*Build)(); };
}

// The table behind Popup: a new kind needs an entry here, under the name its callers use. It is
// built on the first call and kept.
const std::map<std::string, Builder>& Kinds() {
    static const std::map<std::string, Builder> kinds = {
        {"info",
         [](PopupManager& p, const std::string& info, bool forceShow,
            const PopupManager::ActionDelegate& action, const std::string& actionText) {
             return p.InfoPopup(info, forceShow, action, actionText);
         }},
        {"rate", Plain<&PopupManager::RatePopup>()},
        {"language", Plain<&PopupManager::LanguagePopup>()},
        {"options", Plain<&PopupManager::OptionsPopup>()},
        {"credits", Plain<&PopupManager::CreditsPopup>()},
        {"coins", Plain<&PopupManager::CoinsPopup>()},
        {"superCoins", Plain<&PopupManager::SuperCoinsPopup>()},
        {"promo", Plain<&PopupManager::PromoPopup>()},
        {"daily", Plain<&PopupManager::DailyPopup>()},
        {"shopItem", Plain<&PopupManager::ShopItemPopup>()},
        {"confirm",
         [](PopupManager& p, const std::string& info, bool, const PopupManager::ActionDelegate&,
            const std::string&) { return p.ConfirmPopup(info); }},
        {"quit", Plain<&PopupManager::ExitPopup>()},
    };
    return kinds;
}

void PlayUISFX() {
    SoundManager::Play("UISFX");
}

}  // namespace

void PopupManager::Popup(const std::string& popup, const std::string& info, bool forceShow,
                         ActionDelegate action, const std::string& actionText) {
    // Looked up before the builder runs, since Copy refuses to make a popup without a canvas.
    if (!popupCanvas) popupCanvas = gameObject().Find("PopupUI");
    auto kind = Kinds().find(popup);
    if (kind == Kinds().end()) {
        Log::Info("Popup " + popup + " not found");
        return;
    }
    GameObject* opened = kind->second(*this, info, forceShow, action, actionText);
    if (!opened) return;
    // Popups destroyed elsewhere must leave the list first, or a new one would wait behind
    // something that no longer exists.
    Prune();
    // A forced popup shows at once on top of the one already open, yet still joins the end of the
    // list.
    if (!popupList.empty() && !forceShow) opened->SetActive(false);
    // The number is the count of popups already in the list: a "daily" opened with one before it
    // is named "daily(1)".
    opened->name = popup + "(" + std::to_string(popupList.size()) + ")";
    popupList.emplace_back(opened);
    mostRecentPopup = opened;
}

GameObject* PopupManager::Copy(const PrefabRef& popupTemplate) {
    if (!popupTemplate) {
        Log::Warning("Popup template \"" + popupTemplate.name + "\" is missing; nothing opened");
        return nullptr;
    }
    if (!popupCanvas) {
        Log::Warning("The popup canvas PopupUI is missing; popups cannot open");
        return nullptr;
    }
    return Instantiate(popupTemplate, popupCanvas.get());
}

std::function<void()> PopupManager::Closing(GameObject& popup, bool itself, ActionDelegate then) {
    Ref<PopupManager> self(this);
    Ref<GameObject> target(&popup);
    // The action runs while the popup is still listed, so an unforced popup it opens waits hidden
    // and is shown when this one closes. With "itself" false, the front of the list is closed
    // instead of the given popup.
    return [self, target, itself, then] {
        if (then) then();
        if (self) self->ClosePopup(itself ? target.get() : nullptr);
    };
}

void PopupManager::SetUpPopup(GameObject& popup, const LocalizedString& desc,
                              const LocalizedString& act1, ActionDelegate act1_d,
                              const LocalizedString& act2, ActionDelegate act2_d,
                              const LocalizedString& act3, ActionDelegate act3_d, bool forceShow) {
    // An empty key leaves the template's own description in place.
    if (!desc.key.empty()) SetPartLocalized(popup, "Placeholder/Description", desc);
    // The third text decides the layout: empty shows Action1 and Action2, set shows Action3 alone.
    const bool twoButtons = act3.key.empty();
    auto button = [&](const std::string& name, const LocalizedString& text, ActionDelegate action,
                      bool shown) {
        GameObject* part = FindPart(popup, "Placeholder/" + name);
        if (!part) return;
        part->SetActive(shown);
        if (!shown) return;
        SetPartLocalized(*part, name + "Text", text);
        // A forced popup is not at the front of the list while others are open, so its buttons
        // must close that popup itself; an unforced one is on show only once it has reached the
        // front.
        OnPartClick(popup, "Placeholder/" + name, Closing(popup, forceShow, std::move(action)));
    };
    button("Action1", act1, std::move(act1_d), twoButtons);
    button("Action2", act2, std::move(act2_d), twoButtons);
    button("Action3", act3, std::move(act3_d), !twoButtons);
}

void PopupManager::ShowTitle(GameObject& popup, const LocalizedString& title) {
    GameObject* ribbon = FindPart(popup, "Placeholder/Ribbon");
    if (!ribbon) return;
    ribbon->SetActive(true);
    SetPartLocalized(*ribbon, "Text", title);
}

void PopupManager::ClosePopup(GameObject* popup) {
    PlayUISFX();
    Prune();
    // A null popup matches nothing, which leads to the fallback on the front of the list.
    auto it = std::find_if(popupList.begin(), popupList.end(),
                           [popup](const Ref<GameObject>& p) { return popup && p == popup; });
    if (it == popupList.end() && !popupList.empty()) it = popupList.begin();
    if (it != popupList.end()) {
        // Taken out before the erase, which makes the iterator invalid.
        GameObject* closing = it->get();
        popupList.erase(it);
        // Gone from sight and from the pointer now; the object itself goes at the frame's end.
        closing->SetActive(false);
        world().Destroy(closing);
    }
    ShowNext();
}

void PopupManager::ShowNext() {
    Prune();
    // After a forced popup closes, the front one is usually on show already, and this changes
    // nothing.
    if (!popupList.empty()) popupList.front()->SetActive(true);
}

int PopupManager::OpenCount() const {
    int count = 0;
    // Counts waiting, hidden popups as well. It is const, so it skips dead entries by the test
    // Prune uses instead of removing them.
    for (const auto& p : popupList)
        if (p && !p->IsDestroyed()) ++count;
    return count;
}

void PopupManager::Prune() {
    std::erase_if(popupList, [](const Ref<GameObject>& p) { return !p || p->IsDestroyed(); });
}

GameObject* PopupManager::InfoPopup(const std::string& info, bool forceShow, ActionDelegate action,
                                    const std::string& actionText) {
    GameObject* popup = Copy(defaultPopup);
    if (!popup) return nullptr;
    // With an action the popup has two buttons, the action and "close"; without one it has the
    // single "close" button. The info text is used as the key of the description.
    if (action)
        SetUpPopup(*popup, info, actionText, std::move(action), "close", {}, {}, {}, forceShow);
    else
        SetUpPopup(*popup, info, {}, {}, {}, {}, "close", {}, forceShow);
    return popup;
}

GameObject* PopupManager::RatePopup() {
    GameObject* popup = Copy(defaultPopup);
    if (!popup) return nullptr;
    auto rate = [] {
        Preferences::SetInt("Rated", 1);
        OpenWebLink(GameConfig::Current().Link("storePage"));
    };
    // Both answers leave a preference behind, "Rated" or "RateCooldown", before the popup closes.
    auto later = [] { Preferences::SetInt("RateCooldown", 5); };
    SetUpPopup(*popup, "rateQuestion", "rate", rate, "later", later, {}, {}, false);
    return popup;
}

GameObject* PopupManager::ExitPopup() {
    GameObject* popup = Copy(defaultPopup);
    if (!popup) return nullptr;
    // Declining to quit sets the back button's press count to 0, so earlier presses no longer
    // count.
    auto keepPlaying = [] {
        if (GameManager::gm && GameManager::gm->back) GameManager::gm->back->timesPressed = 0;
    };
    SetUpPopup(
        *popup, "quitQuestion", "quit", [] { Application::Quit(); }, "close", keepPlaying, {}, {},
        false);
    return popup;
}

GameObject* PopupManager::LanguagePopup() {
    GameObject* popup = Copy(languagePopup);
    if (!popup) return nullptr;
    if (GameObject* languages = FindPart(*popup, "Placeholder/Languages")) {
        for (const auto& choice : languages->children()) {
            // The object's name is the language handed to the game manager, so the template's
            // children must be named accordingly.
            const std::string language = choice->name;
            auto change = [language] {
                if (GameManager::gm) GameManager::gm->ChangeLanguage(language);
            };
            OnPartClick(*choice, "", Closing(*popup, false, change));
        }
    }
    return popup;
}

GameObject* PopupManager::OptionsPopup() {
    GameObject* popup = Copy(optionsPopup);
    if (popup) OnPartClick(*popup, "Placeholder/Close", Closing(*popup, false));
    return popup;
}

GameObject* PopupManager::CreditsPopup() {
    GameObject* popup = Copy(creditsPopup);
    // Closes this popup itself, wherever it stands in the list; the options popup above closes the
    // front one instead.
    if (popup) OnPartClick(*popup, "Placeholder/Close", Closing(*popup, true));
    return popup;
}

GameObject* PopupManager::CoinsPopup() {
    return CurrencyPopups::Coins(*this);
}

GameObject* PopupManager::SuperCoinsPopup() {
    return CurrencyPopups::SuperCoins(*this);
}

GameObject* PopupManager::PromoPopup() {
    return CurrencyPopups::Promo(*this);
}

GameObject* PopupManager::ShopItemPopup() {
    // The "vh::" is needed: inside the class, the plain name means this method and not the type.
    // The same holds for ConfirmPopup below.
    return vh::ShopItemPopup::Build(*this);
}

GameObject* PopupManager::ConfirmPopup(const std::string& request) {
    // The request is the info text given to Popup, with its fields split by "|", such as
    // "coins|500|40".
    return vh::ConfirmPopup::Build(*this, request);
}

GameObject* PopupManager::DailyPopup() {
    return DailyReward::BuildPopup(*this);
}

void PopupManager::RefreshAmount(GameObject* popup) {
    CurrencyPopups::RefreshAmount(popup);
}

void PopupManager::CheckDailyReward() {
    DailyReward::Check(*this);
}

void PopupManager::RequestNotifications() {
    DailyReward::RequestNotifications();
}

void OpenPopup(const std::string& kind, const std::string& info, bool forceShow,
               PopupManager::ActionDelegate action, const std::string& actionText) {
    // Without a game manager or its popup manager the request is dropped silently, so callers need
    // no check of their own.
    if (GameManager::gm && GameManager::gm->popup)
        GameManager::gm->popup->Popup(kind, info, forceShow, std::move(action), actionText);
}

void PopupManager::Reflect(Reflector& r) {
    r.Field("popupCanvas", popupCanvas);
    // The templates are set by no method of this class; one left empty makes Copy log a warning
    // and open nothing.
    r.Field("defaultPopup", defaultPopup);
    r.Field("languagePopup", languagePopup);
    r.Field("optionsPopup", optionsPopup);
    r.Field("creditsPopup", creditsPopup);
    r.Field("coinsPopup", coinsPopup);
    r.Field("supercoinsPopup", supercoinsPopup);
    r.Field("promoPopup", promoPopup);
    r.Field("dailyPopup", dailyPopup);
    r.Field("shopItemPopup", shopItemPopup);
    r.Field("mostRecentPopup", mostRecentPopup);
    r.Field("popupList", popupList);
    r.Field("coinsIAPPopup", coinsIAPPopup);
}

}  // namespace vh
