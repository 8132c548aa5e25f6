#pragma once
// The 32 named layer slots. Names come from the game's config; unnamed slots are "".
#include <array>
#include <string>
#include <string_view>

namespace vh {

class Layers {
  public:
    static constexpr int kCount = 32;
    static void SetName(int layer, std::string name);
    static const std::string& Name(int layer);
    // -1 when no layer has that name.
    static int FromName(std::string_view name);
    static unsigned Mask(std::string_view name);
};

}  // namespace vh
