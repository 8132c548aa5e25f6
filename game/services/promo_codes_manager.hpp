#pragma once
// Redeems promo codes typed into the promo popup.
#include "engine/scene/component.hpp"

namespace vh {

class PromoCodesManager : public Behaviour {
  public:
};

}  // namespace vh
