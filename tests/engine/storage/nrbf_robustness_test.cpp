// Damaged save files must give an error or a graph, never a crash or undefined behaviour.
#include <gtest/gtest.h>

#include <random>

#include "engine/storage/nrbf/graph_reader.hpp"
#include "engine/storage/save_records.hpp"

namespace vh {
namespace {

std::vector<uint8_t> LevelFile() {
    std::vector<LevelSaveRecord> levels(12);
    for (int i = 0; i < 12; ++i) {
        levels[i] = {i, 100 * i, i % 2 == 0, std::vector<bool>(i % 3, true)};
    }
    levels[5].coinsInfo.reset();
    return EncodeLevelSaves(levels).value();
}

std::vector<uint8_t> ItemFile() {
    return EncodeItemSaves(std::vector<ItemSaveRecord>{
                               {"1_default", true}, {std::nullopt, false}, {"3_end", false}})
        .value();
}

// Decodes through both record mappings too, so they meet damaged graphs as well.
void DecodeEverything(const std::vector<uint8_t>& bytes) {
    (void)nrbf::ReadGraph(bytes);
    (void)DecodeLevelSaves(bytes);
    (void)DecodeItemSaves(bytes);
}

TEST(NrbfRobustness, EveryTruncationIsAnError) {
    for (const auto& file : {LevelFile(), ItemFile()}) {
        for (size_t length = 0; length < file.size(); ++length) {
            const std::vector<uint8_t> prefix(file.begin(), file.begin() + length);
            EXPECT_FALSE(nrbf::ReadGraph(prefix).ok()) << "cut at " << length;
            DecodeEverything(prefix);
        }
    }
}

TEST(NrbfRobustness, FlippedBytesNeverCrash) {
    std::mt19937 random(20240517);  // fixed seed: the same damage on every run
    for (const auto& file : {LevelFile(), ItemFile()}) {
        std::uniform_int_distribution<size_t> position(0, file.size() - 1);
        std::uniform_int_distribution<int> byte(0, 255);
        std::uniform_int_distribution<int> flips(1, 4);
        for (int round = 0; round < 3000; ++round) {
            std::vector<uint8_t> damaged = file;
            for (int n = flips(random); n > 0; --n) {
                damaged[position(random)] = static_cast<uint8_t>(byte(random));
            }
            DecodeEverything(damaged);
        }
        // Every single byte set to each interesting value.
        for (size_t at = 0; at < file.size(); ++at) {
            for (uint8_t value : {0x00, 0x01, 0x0B, 0x7F, 0x80, 0xFF}) {
                std::vector<uint8_t> damaged = file;
                damaged[at] = value;
                DecodeEverything(damaged);
            }
        }
    }
}

}  // namespace
}  // namespace vh
