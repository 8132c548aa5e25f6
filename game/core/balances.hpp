#pragma once
// The player's two balances (kept on GameManager as `coins` and `superCoins`) and every
// change to them: whether a price is affordable, paying it, earning. A balance stays
// between 0 and the largest int; each change is stored with the settings of the frame
// (so it commits together with the save it pays for) and shown on the navigation bar of
// the screen in front (main menu, else level). Without a GameManager (tools, tests of a
// single part) there is nothing to pay with: every price counts as paid.
namespace vh {

class Balances {
  public:
    struct Amount {
        long long coins = 0;
        long long superCoins = 0;
    };

    static bool CanAfford(Amount price);
    // Adds `amount`, each balance held at the largest int.
    static void Earn(Amount amount);
    // Takes `price` and adds `gain` when both balances hold the price; otherwise nothing
    // changes and the result is false.
    static bool Spend(Amount price, Amount gain);
    static bool Spend(Amount price) { return Spend(price, Amount{}); }
    // Both balances to 0.
    static void Clear();

    // balance + amount, held to [0, INT_MAX].
    static int CappedAdd(int balance, long long amount);

  private:
    static void StoreAndShow();
};

}  // namespace vh
