/*
 * Works out what a player has earned by a given level and turns it into a Markdown report.
 * Earnings are recomputed from level 1 on each request: level coins come from the economy data, or
 * from an assumed count for levels without an entry, and daily rewards depend on the day the pace
 * puts the level on. Affordability is found by trying levels upwards until both currencies
 * suffice. The report uses the same functions for its table and its purchase lines, so the two
 * agree.
 */
#include "tools/economy/earnings.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace vh {
namespace {

// An entry with value 0 still counts as known and returns 0; the assumption applies only when the
// level has no entry.
int LevelValue(const Economy& e, const Pace& pace, int level) {
    for (const LevelCoins& l : e.levels)
        if (l.level == level) return l.value;
    return pace.assumedCoins * e.coinReward;
}

// At 10 levels a day, level 10 gives 9 / 10 + 1 = day 1 and level 11 gives day 2. The lower bounds
// prevent a division by zero and days before the first.
int DayOf(const Pace& pace, int level) {
    return (std::max(level, 1) - 1) / std::max(pace.levelsPerDay, 1) + 1;
}

Earned Earn(const Economy& e, const Pace& pace, int played, int days) {
    Earned out;
    long long value = 0;
    for (int level = 1; level <= played; ++level) value += LevelValue(e, pace, level);
    // The share is applied to the whole sum and rounded down once; rounding per level would lose
    // up to a coin at each one.
    out.levelCoins = int(std::floor(double(value) * pace.coinShare));
    out.days = days;
    // Day 2 reads index 1 and day 8 wraps to index 0. Unless exactly seven rewards are loaded, no
    // daily reward is added, which keeps the index in range.
    for (int day = 2; day <= days && e.daily.size() == 7; ++day) {
        const DailyReward& r = e.daily[size_t((day - 1) % 7)];
        (r.superCoins ? out.dailySuperCoins : out.dailyCoins) += r.amount;
    }
    return out;
}

// FirstLevelAffording searches up to this level and When names it in its text, so both must use
// the same limit.
int Horizon(const Economy& e) {
    return std::max(e.lastLevel, 2 * e.levelsPerStage);
}

std::string When(const Economy& e, int level) {
    return level ? "after level " + std::to_string(level)
                 : "not within " + std::to_string(Horizon(e)) + " levels";
}

struct Cost {
    int coins = 0, superCoins = 0;
    std::string parts;
    void Add(const ItemInfo& item) {
        // An item with a super coin price is charged in super coins only, even if it has a coin
        // price too.
        const bool super = item.superPrice >= 1;
        (super ? superCoins : coins) += super ? item.superPrice : std::max(item.price, 0);
        parts += (parts.empty() ? "" : ", ") + item.name + " " +
                 std::to_string(super ? item.superPrice : item.price) +
                 (super ? " super coins" : " coins");
    }
};

// The cells must stay in the order of the table header written in EarningsReport.
void Row(std::ostream& out, const std::string& when, const Earned& e) {
    out << "| " << when << " | " << e.days << " | " << e.levelCoins << " | " << e.dailyCoins
        << " | " << e.Coins() << " | " << e.dailySuperCoins << " |\n";
}

}  // namespace

// The levels stop one short but the day is that of the level itself: at 10 a day, level 11 counts
// 10 levels and 2 days, whereas EarnedAfter level 10 counts the same levels and 1 day.
Earned EarnedBefore(const Economy& economy, const Pace& pace, int level) {
    return Earn(economy, pace, level - 1, DayOf(pace, level));
}

Earned EarnedAfter(const Economy& economy, const Pace& pace, int level) {
    return Earn(economy, pace, level, DayOf(pace, level));
}

// The slot is the first character of the item name. On equal strength the earlier item wins. The
// pointer refers into economy.items, so it is valid only while that list is unchanged; it is null
// if the slot has no item.
const ItemInfo* Strongest(const Economy& economy, char slot) {
    const ItemInfo* best = nullptr;
    for (const ItemInfo& item : economy.items)
        if (!item.name.empty() && item.name[0] == slot && (!best || item.strength > best->strength))
            best = &item;
    return best;
}

int FirstLevelAffording(const Economy& economy, const Pace& pace, int coins, int superCoins) {
    for (int level = 1; level <= Horizon(economy); ++level) {
        const Earned e = EarnedAfter(economy, pace, level);
        if (e.Coins() >= coins && e.dailySuperCoins >= superCoins) return level;
    }
    return 0;
}

std::string EarningsReport(const Economy& economy, const Pace& pace) {
    std::ostringstream out;
    int built = 0;
    // Adds 1 for each level within the horizon, so built levels beyond it do not inflate the
    // count.
    for (const LevelCoins& l : economy.levels) built += l.level <= Horizon(economy);
    out << "Levels from the build: " << built << " of " << Horizon(economy)
        << "; each other level counted as " << pace.assumedCoins << " coins of "
        << economy.coinReward << ". " << int(std::lround(pace.coinShare * 100))
        << "% of every level's coins collected, " << pace.levelsPerDay
        << " levels a day, the game opened every day, no videos.\n\n";

    const int stage = economy.levelsPerStage;
    out << "| When | Day | Coins from levels | Daily coins | Coins in all | Daily super coins |\n"
        << "|---|---|---|---|---|---|\n";
    Row(out, "entering level 8", EarnedBefore(economy, pace, 8));
    Row(out, "after level " + std::to_string(stage), EarnedAfter(economy, pace, stage));
    Row(out, "after level " + std::to_string(2 * stage), EarnedAfter(economy, pace, 2 * stage));

    Cost fork, strongest, every;
    for (const ItemInfo& item : economy.items) {
        if (item.name == "1_fork") fork.Add(item);
        if (item.price > 0 || item.superPrice > 0) every.Add(item);
    }
    for (char slot : {'1', '2', '3'})
        if (const ItemInfo* item = Strongest(economy, slot)) strongest.Add(*item);
    auto when = [&](int coins, int superCoins) {
        return When(economy, FirstLevelAffording(economy, pace, coins, superCoins));
    };
    // The second line adds the fork's price to that of the strongest parts, because the fork is
    // bought first and its coins are gone.
    out << "\nBought with those earnings and nothing else:\n\n"
        << "- " << fork.parts << ": " << when(fork.coins, fork.superCoins) << "\n"
        << "- the fork, then the strongest parts (" << strongest.parts
        << "): " << when(fork.coins + strongest.coins, fork.superCoins + strongest.superCoins)
        << "\n"
        << "- every part (" << every.coins << " coins and " << every.superCoins
        << " super coins): " << when(every.coins, every.superCoins) << "\n";
    return out.str();
}

}  // namespace vh
