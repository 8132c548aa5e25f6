#pragma once
// Project settings shipped with the build (assets/config.json): layer names, the physics
// step and gravity, outside-service identifiers, web addresses and promo codes.
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/math/vec.hpp"

namespace vh {

struct GameConfig {
    std::array<std::string, 32> layers{};
    float fixedStep = 0.02f;
    Vec2 gravity{0, -9.81f};
    nlohmann::json services = nlohmann::json::object();  // identifiers of outside services
    nlohmann::json links = nlohmann::json::object();     // "webPage", "storePage"
    nlohmann::json promoCodes = nlohmann::json::array();

    // Reads config.json from the assets folder; a missing or broken file is logged and
    // the defaults above are used.
    static GameConfig Load();
    // The same from the file's text; each unusable value is logged and left at its default.
    static GameConfig FromText(std::string_view text, const std::string& file);
    static const GameConfig& Current();
    static void SetCurrent(GameConfig config);

    std::string Link(const std::string& name) const;
};

}  // namespace vh
