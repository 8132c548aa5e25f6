#pragma once
// The two save files as JSON, for looking at them and mending them by hand:
//   {"levels": [{"levelMinTries": 2, "levelHighScore": 3100, "completed": true,
//                "coinsInfo": [true, false]}, ...]}        "LevelsData.os"; element i is
//                                                           level slot i, coinsInfo may be null
//   {"items": [{"itemName": "1_fork", "bought": true}, ...]} "ItemsData.os"; itemName may be null
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/nrbf/result.hpp"

namespace savetool {

// A save file's bytes as JSON, whichever of the two it is.
vh::nrbf::Result<nlohmann::ordered_json> DecodeToJson(std::span<const uint8_t> bytes);
// JSON text back to a save file's bytes; anything malformed is refused with where and why.
vh::nrbf::Result<std::vector<uint8_t>> EncodeFromJson(const std::string& text);

}  // namespace savetool
