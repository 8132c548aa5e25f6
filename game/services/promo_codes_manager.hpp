#pragma once
// Redeems promo codes typed into the promo popup. The codes and what each does come from
// the "promoCodes" list of assets/config.json, tried in order; the first whose text equals
// the whole entry (case and spaces count) applies, every time it is entered:
//   {"code": "...", "effect": "coins", "amount": 1000}   coins + amount
//   {"code": "...", "effect": "zeroBalances"}            coins and super coins 0
//   {"code": "...", "effect": "hideInterface"}           the level's in-play interface
//   {"code": "...", "effect": "showInterface"}
//   {"code": "...", "effect": "completeAllLevels"}       every level completed, saved
#include <string>

#include "engine/scene/component.hpp"

namespace vh {

class PromoCodesManager : public Behaviour {
  public:
    // Unrecognised text is only logged, cut to kShownCharacters, control characters dropped.
    static constexpr size_t kShownCharacters = 32;
    void SumbitCode(const std::string& code);
};

}  // namespace vh
