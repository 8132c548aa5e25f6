#pragma once
// The platform's share sheet: a screenshot with a text.
#include <string>

#include "engine/scene/component.hpp"

namespace vh {

class NativeShare : public Behaviour {
  public:
    std::string shareText;
};

}  // namespace vh
