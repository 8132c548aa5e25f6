#pragma once
// The daily reward: the streak check of the first main menu of a run, the popup that
// offers the day's reward (coins on days 1-5, super coins from day 6), and the two
// reminders to come back. Times come from the local clock (Clock), stored under
// "LastOpened" as decimal ticks; the streak is "DaysInRow".
//
// The popup's template has under "Placeholder": "Rewards" with one row per day, each
// named so that its sixth character is the day (1-7), holding "RewardAmount" (a plain
// number), "BgDone" and "IconDone" (the marks of a day reached); "Claim"; "Double".
namespace vh {

class GameObject;
class PopupManager;

class DailyReward {
  public:
    static void Check(PopupManager& popups);
    static GameObject* BuildPopup(PopupManager& popups);
    // Replaces the scheduled reminders by two, 1 and 1.16 days from now.
    static void RequestNotifications();
};

}  // namespace vh
