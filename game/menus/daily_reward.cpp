/*
 * Runs the daily streak from the stored time of the last check to the coins paid out. Check
 * measures the hours since then, asks DailyStreak for the new day, stores it and opens the "daily"
 * popup, which comes back to BuildPopup through the popup manager. The two halves share only the
 * "DaysInRow" preference. The reward is the number written on the day's row, and it is paid when
 * the claim button is pressed.
 */
#include "game/menus/daily_reward.hpp"

#include <charconv>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/platform/clock.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/services/notifications.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/text.hpp"
#include "game/core/balances.hpp"
#include "game/core/game_manager.hpp"
#include "game/localization/localization_manager.hpp"
#include "game/menus/daily_streak.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/ui/ui_parts.hpp"

namespace vh {
namespace {

constexpr size_t kDayAt = 5;  // the sixth character of a row's name
constexpr int kFirstSuperCoinDay = 6;

bool FirstLaunch() {
    return GameManager::gm && GameManager::gm->firstLaunch;
}

// The row's day, or 0 (logged) when its name carries none.
int DayOf(const GameObject& row) {
    const std::string& name = row.name;
    // "Daily3" gives day 3; a name of five characters or fewer has no character to read.
    if (name.size() > kDayAt && name[kDayAt] >= '1' && name[kDayAt] <= '7')
        return name[kDayAt] - '0';
    Log::Warning("Daily reward row \"" + name +
                 "\" has no day (1-7) as its sixth character; it is left as it is");
    return 0;
}

int AmountOf(GameObject& row) {
    Text* label = PartText(row, "RewardAmount");
    const std::string text = label ? label->text : "";
    int amount = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The whole text must be the number: "50" pays 50, while "50 coins" or "-5" pays 0.
    if (ec == std::errc() && end == text.data() + text.size() && amount >= 0) return amount;
    Log::Warning("Daily reward row \"" + row.name + "\" shows \"" + text +
                 "\", not an amount; it pays nothing");
    return 0;
}

void Mark(GameObject& row) {
    for (const char* part : {"BgDone", "IconDone"})
        if (GameObject* mark = FindPart(row, part)) mark->SetActive(true);
}

}  // namespace

void DailyReward::Check(PopupManager& popups) {
    const int64_t start = Clock::LocalTicks();
    // With no usable stored time the previous check counts as now, which gives 0 hours.
    const int64_t last =
        DailyStreak::ParseLastOpened(Preferences::GetString("LastOpened")).value_or(start);
    // Stored on each check, even when the streak stays, so the hours run from the previous check
    // and not from the last advance.
    Preferences::SetString("LastOpened", std::to_string(Clock::LocalTicks()));
    const double hours =
        std::fabs(static_cast<double>(start - last)) / static_cast<double>(Clock::kTicksPerHour);

    int days = Preferences::GetInt("DaysInRow");
    if (days < 0) {
        Log::Warning("Daily reward: \"DaysInRow\" holds " + std::to_string(days) +
                     "; the streak starts again");
        days = 0;
    }
    std::optional<int> next = DailyStreak::Next(days, hours);
    if (!next) {
        if (FirstLaunch()) RequestNotifications();
        return;
    }
    // Must come before the popup opens, because BuildPopup reads the day back from here.
    Preferences::SetInt("DaysInRow", *next);
    // On a first launch the day is stored but no popup opens.
    if (!FirstLaunch()) popups.Popup("daily");
    RequestNotifications();
}

GameObject* DailyReward::BuildPopup(PopupManager& popups) {
    GameObject* popup = popups.Copy(popups.dailyPopup);
    if (!popup) return nullptr;
    const int days = Preferences::GetInt("DaysInRow");
    int reward = 0;
    bool superCoins = false;
    if (GameObject* rows = FindPart(*popup, "Placeholder/Rewards")) {
        for (const auto& row : rows->children()) {
            const int day = DayOf(*row);
            // On day 3, rows 1 to 3 are marked, and only row 3 goes on to set the reward.
            if (day == 0 || day > days) continue;
            Mark(*row);
            if (day != days) continue;
            reward = AmountOf(*row);
            superCoins = days >= kFirstSuperCoinDay;
        }
    }
    // Runs on the claim button, before the popup closes. When no row matched the day, the reward
    // is still 0.
    auto claim = [reward, superCoins] {
        Balances::Earn(superCoins ? Balances::Amount{0, reward} : Balances::Amount{reward, 0});
    };
    OnPartClick(*popup, "Placeholder/Claim", popups.Closing(*popup, true, claim));
    if (GameObject* twice = FindPart(*popup, "Placeholder/Double")) twice->SetActive(false);
    return popup;
}

void DailyReward::RequestNotifications() {
    NotificationScheduler& reminders = Notifications::Current();
    // Without this, each call would add two more reminders to those already waiting.
    reminders.CancelAll();
    const Notification reminder{"Vornhold", Translated("reminderMessage"), "icon_clock",
                                Color::Rgba255(143, 209, 79, 255), Clock::kTicksPerDay};
    reminders.Schedule(reminder);
    Notification later = reminder;
    // Multiplied before dividing, as 116 / 100 alone is 1 in whole numbers. The delay comes to
    // 27.84 hours.
    later.delayTicks = Clock::kTicksPerDay * 116 / 100;
    reminders.Schedule(later);
}

}  // namespace vh
