#pragma once
// After every change of the balances: store both, then redraw the navigation bar of the
// scene now shown (the main menu's, else the level's).
namespace vh {

void StoreAndShowCurrencies();

}  // namespace vh
