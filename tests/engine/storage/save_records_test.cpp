/*
 * Encodes lists of level and item records, decodes the bytes and expects equal records back.
 */
#include "engine/storage/save_records.hpp"

#include <gtest/gtest.h>

namespace vh {
namespace {

std::vector<LevelSaveRecord> ManyLevels(int count) {
    std::vector<LevelSaveRecord> levels(count);
    for (int i = 0; i < count; ++i) {
        // Slots 25 to 29, 55 to 59 and so on keep their default values, so blanks travel between
        // filled records.
        if (i % 30 >= 25) continue;  // padding slots of a short stage
        // Slot 7 gets 7 % 4 = 3 coins, {false, true, false}, while multiples of four get an empty
        // list.
        std::vector<bool> coins(i % 4);
        for (size_t c = 0; c < coins.size(); ++c) coins[c] = (i + c) % 2 == 0;
        levels[i] = {i % 7, i * 1000, i % 3 != 0, coins};
    }
    return levels;
}

TEST(SaveRecords, LevelSavesRoundTrip) {
    for (int count : {0, 1, 60, 300}) {
        const auto levels = ManyLevels(count);
        auto encoded = EncodeLevelSaves(levels);
        ASSERT_TRUE(encoded.ok()) << encoded.error();
        auto decoded = DecodeLevelSaves(encoded.value());
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        EXPECT_EQ(decoded.value(), levels) << count << " levels";
    }
}

TEST(SaveRecords, ItemSavesRoundTrip) {
    // A missing name and an empty one must stay distinct, and 300 characters are more than a
    // single length byte can count.
    const std::vector<ItemSaveRecord> items = {
        {"1_default", true}, {"1_fork", false},   {std::nullopt, false},
        {"", true},          {"2_ünïcode", true}, {std::string(300, 'x'), false},
    };
    auto encoded = EncodeItemSaves(items);
    ASSERT_TRUE(encoded.ok()) << encoded.error();
    auto decoded = DecodeItemSaves(encoded.value());
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value(), items);
}

}  // namespace
}  // namespace vh
