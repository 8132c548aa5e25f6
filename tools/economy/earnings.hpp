#pragma once
// What a player has earned on the way through the levels, from the game's own numbers
// (economy_data.hpp) and a stated way of playing: a share of each level's coins, a number
// of levels a day with the game opened every day, no videos and no money spent.
#include <string>

#include "tools/economy/economy_data.hpp"

namespace vh {

struct Pace {
    double coinShare = 0.8;  // of each level's coins collected
    int levelsPerDay = 10;
    int assumedCoins = 4;  // coin objects in a level the build does not have yet
};

struct Earned {
    int levelCoins = 0;  // from the coins of the levels played
    int dailyCoins = 0;
    int dailySuperCoins = 0;
    int days = 0;  // days played
    int Coins() const { return levelCoins + dailyCoins; }
};

// Before playing `level`: levels 1 .. level - 1 done and every daily reward claimed up to
// the day `level` is played. The very first day pays none: the first start of all begins
// the streak without a reward; later days walk it, day 8 starting it again at day 1.
Earned EarnedBefore(const Economy& economy, const Pace& pace, int level);
// The same with `level` itself done.
Earned EarnedAfter(const Economy& economy, const Pace& pace, int level);

// The strongest part of a slot ('1' tip, '2' handle, '3' end), as the level checker picks it.
const ItemInfo* Strongest(const Economy& economy, char slot);

// The first level after which the earnings cover `coins` and `superCoins`, up to the end of
// the second stage (or lastLevel, if later); 0 when they never do.
int FirstLevelAffording(const Economy& economy, const Pace& pace, int coins, int superCoins);

// The earnings table and what they buy, in Markdown.
std::string EarningsReport(const Economy& economy, const Pace& pace);

}  // namespace vh
