#pragma once
// What the game pays and charges, read from the cooked assets: the coins of every level in
// the build (their CoinPickup rewards), the seven daily rewards (the daily popup's tiles),
// the coin packs and video rewards of the currency popups and the main menu, and the shop's
// catalogue.
#include <optional>
#include <string>
#include <vector>

#include "game/progress/items_manager.hpp"

namespace vh {

struct LevelCoins {
    int level = 0;  // global number
    int coins = 0;  // coin objects in the scene
    int value = 0;  // their rewards together
};

struct DailyReward {
    int amount = 0;
    bool superCoins = false;  // days 6 and 7
};

// A row of the coins popup: coins for super coins, or for a watched video.
struct CoinPack {
    int coins = 0;
    int superPrice = 0;  // 0: paid by a video
};

struct Economy {
    int lastLevel = 0;
    int levelsPerStage = 0;
    int coinReward = 0;              // the Coin template's reward
    std::vector<LevelCoins> levels;  // the levels in the build, in the manifest's order
    std::vector<DailyReward> daily;  // day 1 to 7
    std::vector<CoinPack> coinPacks;
    std::vector<int> videoSuperCoins;  // the super-coin popup's video rows
    std::vector<int> menuVideoCoins;   // the main menu's video offers
    std::vector<ItemInfo> items;
};

// Registers the component types and names the layers as the game does, so that its scenes
// and templates can be read.
void PrepareToRead();
// Reads the assets under Assets::Root() (after PrepareToRead, with a scene library current).
// Nothing, with what is missing in `error`, when a part of it cannot be read.
std::optional<Economy> LoadEconomy(std::string& error);

}  // namespace vh
