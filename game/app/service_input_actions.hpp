#pragma once
// Input-script helpers for the phone's services:
//   {"frame": 5, "rewardedVideo": "skipped"}   the next video ends so at once (finished,
//                                               skipped, failed) instead of being watched
//   {"frame": 9, "call": "GooglePlayManager.ShowAchievements", "target": "GameManager",
//    "argument": ""}                           runs a button handler on that object
namespace vh {

class InputScript;
class DesktopServices;

void RegisterServiceInputActions(InputScript& script, DesktopServices& services);

}  // namespace vh
