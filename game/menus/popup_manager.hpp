#pragma once
// Every modal window of the game is opened here by kind ("info", "confirm", "daily", ...):
// a copy of the kind's template goes under the popup canvas "PopupUI" (a child of this
// object, so popups outlive scene changes) and joins one ordered list. Only the first of
// the list is shown; a later one waits hidden unless its caller forces it to show at
// once, on top. Closing destroys a popup and shows the next one.
//
// A popup is named after its kind and the number of popups open before it: "confirm(1)".
// Each builder fixes which popup its buttons close: the popup itself, or the first one
// of the list (for kinds that are only ever opened queued).
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/serial/prefab_ref.hpp"
#include "game/localization/text_format.hpp"

namespace vh {

class PopupManager : public Behaviour {
  public:
    // What a popup button runs before its popup closes.
    using ActionDelegate = std::function<void()>;

    Ref<GameObject> popupCanvas;  // found as the child "PopupUI" at the first Popup call
    PrefabRef defaultPopup;       // message and up to three buttons: info, rate, confirm, quit
    PrefabRef languagePopup;
    PrefabRef optionsPopup;
    PrefabRef creditsPopup;
    PrefabRef coinsPopup;
    PrefabRef supercoinsPopup;
    PrefabRef promoPopup;
    PrefabRef dailyPopup;
    PrefabRef shopItemPopup;
    // The popup of the latest call, shown or waiting; absent once it is closed.
    Ref<GameObject> mostRecentPopup;
    // Every open popup in the order of opening; the first is the one the queue shows.
    std::vector<Ref<GameObject>> popupList;
    // The coins popup whose balance a confirmed coin pack refreshes.
    Ref<GameObject> coinsIAPPopup;

    // Opens a popup of that kind. `info` is the key of the message of "info" and the request
    // of "confirm"; `action` and `actionText` (a key too) are the extra button of "info".
    // An unknown kind, or one whose template is missing, is logged and opens nothing.
    void Popup(const std::string& popup, const std::string& info = "", bool forceShow = false,
               ActionDelegate action = {}, const std::string& actionText = "");
    // Fills a copy of the generic template with texts of the language table, which follow
    // language switches: the message (no key keeps the template's), then two buttons (act3
    // without a key) or the single third one. Each button runs its callback, then closes
    // this popup when forced, else the first of the list.
    void SetUpPopup(GameObject& popup, const LocalizedString& desc, const LocalizedString& act1,
                    ActionDelegate act1_d, const LocalizedString& act2, ActionDelegate act2_d,
                    const LocalizedString& act3, ActionDelegate act3_d, bool forceShow);
    // Puts a title (a key of the language table) on the ribbon of a generic popup, which
    // has none otherwise.
    static void ShowTitle(GameObject& popup, const LocalizedString& title);
    // Closes that popup, or the first of the list when none is given or it is gone.
    void ClosePopup(GameObject* popup = nullptr);
    void ShowNext();
    // Open popups, waiting ones included.
    int OpenCount() const;

    GameObject* InfoPopup(const std::string& info, bool forceShow, ActionDelegate action,
                          const std::string& actionText);
    GameObject* RatePopup();
    GameObject* LanguagePopup();
    GameObject* OptionsPopup();
    GameObject* CreditsPopup();
    GameObject* ExitPopup();
    GameObject* CoinsPopup();
    GameObject* SuperCoinsPopup();
    GameObject* PromoPopup();
    GameObject* ShopItemPopup();
    GameObject* ConfirmPopup(const std::string& request);
    GameObject* DailyPopup();
    // Writes the current balance into a currency popup.
    void RefreshAmount(GameObject* popup);

    // Advances or restarts the daily streak, offers the day's reward and schedules the
    // reminders; the first main menu of a run calls it.
    void CheckDailyReward();
    void RequestNotifications();

    // A copy of a template under the popup canvas, or none (logged) when it is missing.
    GameObject* Copy(const PrefabRef& popupTemplate);
    // Runs `then` and closes the popup the way SetUpPopup's buttons do.
    std::function<void()> Closing(GameObject& popup, bool itself, ActionDelegate then = {});

    void Reflect(Reflector& r) override;

  private:
    void Prune();
};

// The popup call on the running game's manager; nothing while there is none.
void OpenPopup(const std::string& kind, const std::string& info = "", bool forceShow = false,
               PopupManager::ActionDelegate action = {}, const std::string& actionText = "");

}  // namespace vh
