#pragma once
// The two save files' records and their mapping to and from the binary object format.
// Files are arrays of these records, laid out as .NET writes them, so saves stay readable
// by and from other builds of the game. Decoding finds members by name: missing members
// keep their defaults and unknown members are ignored, so older or newer files still load.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/nrbf/result.hpp"

namespace vh {

// The library the records' classes are declared in.
inline constexpr std::string_view kSaveLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// One level's results ("LevelsData.os"); a value type.
struct LevelSaveRecord {
    int32_t levelMinTries = 0;
    int32_t levelHighScore = 0;
    bool completed = false;
    std::optional<std::vector<bool>> coinsInfo;  // none in padding records
    bool operator==(const LevelSaveRecord&) const = default;
};

// One item's ownership ("ItemsData.os"); a reference type.
struct ItemSaveRecord {
    std::optional<std::string> itemName;  // none for an item never bought nor stored
    bool bought = false;
    bool operator==(const ItemSaveRecord&) const = default;
};

nrbf::Result<std::vector<uint8_t>> EncodeLevelSaves(std::span<const LevelSaveRecord> records);
nrbf::Result<std::vector<LevelSaveRecord>> DecodeLevelSaves(std::span<const uint8_t> bytes);

nrbf::Result<std::vector<uint8_t>> EncodeItemSaves(std::span<const ItemSaveRecord> records);
nrbf::Result<std::vector<ItemSaveRecord>> DecodeItemSaves(std::span<const uint8_t> bytes);

}  // namespace vh
