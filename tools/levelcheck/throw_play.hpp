#pragma once
// Throws as a player makes them, through the game's own input helper: wait until the
// thrower may throw, wait a little more if asked, drag from the spear and let go, then
// follow the spear until it sticks.
#include <string>
#include <vector>

#include "engine/math/vec.hpp"

namespace vh {

class LevelSession;
class LevelManager;

struct Throw {
    Vec2 offset;   // the drag: press and release at the spear in hand plus this (world units)
    int wait = 0;  // frames waited once the thrower is ready
};

struct ThrowResult {
    bool thrown = false;       // the drag launched the spear
    bool rested = false;       // the spear stuck within the time limit
    long long pressFrame = 0;  // counted from the level's load
    double flightSeconds = 0;  // game time from the release to the rest (or to giving up)
    Vec2 end;                  // where the spear rested or was given up
    std::string stuckIn;       // what it stuck in
    std::string lost;          // why it did not rest
};

// The thrower has a spear in hand and may aim: the camera is home and its intro zoom
// has settled, no retry is running.
bool ReadyToThrow(const LevelManager* level);
// Runs frames until the thrower has a spear in hand and may aim (the camera is home and
// no retry is running). False once the level is over or after `limitSeconds`.
bool WaitUntilReady(LevelSession& session, double limitSeconds = 30);
// Makes the throw from a ready thrower and follows the spear for at most `restLimit`
// game seconds.
ThrowResult PlayThrow(LevelSession& session, const Throw& t, double restLimit = 10);
// Plays the throws one after the other from the level's start. False when one of them
// could not be made or its spear did not rest.
bool PlayThrows(LevelSession& session, const std::vector<Throw>& throws);

}  // namespace vh
