#pragma once
// Changing the player's balances: amounts are added without overflowing (a balance stays
// between 0 and the largest int), then both are stored and the navigation bar of the
// screen in front (main menu, else level) shows them.
namespace vh {

// balance + amount, held to [0, INT_MAX].
int CappedAdd(int balance, long long amount);
// GameManager::SaveCoins, then the navigation bar of the main menu or of the level.
void StoreAndShowBalances();

}  // namespace vh
