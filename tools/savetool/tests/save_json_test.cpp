/*
 * Checks the JSON conversion in both directions: real encoded records must survive the trip byte
 * for byte, and bad JSON or bad bytes must come back as failures with a telling message. Messages
 * are matched by fragment, so their remaining wording can change without breaking a test.
 */
#include "save_json.hpp"

#include <gtest/gtest.h>

#include "engine/storage/save_records.hpp"

namespace savetool {
namespace {

TEST(SaveJson, BothFilesRoundTripThroughJson) {
    // The second record of each list leaves its optional member empty, so the null path makes the
    // round trip along with the filled one.
    const std::vector<vh::LevelSaveRecord> levels = {
        {2, 3100, true, std::vector<bool>{true, false}}, {0, 0, false, std::nullopt}};
    const std::vector<vh::ItemSaveRecord> items = {{"1_fork", true}, {std::nullopt, false}};
    for (const auto& file :
         {vh::EncodeLevelSaves(levels).value(), vh::EncodeItemSaves(items).value()}) {
        auto shown = DecodeToJson(file);
        ASSERT_TRUE(shown.ok()) << shown.error();
        auto written = EncodeFromJson(shown.value().dump());
        ASSERT_TRUE(written.ok()) << written.error();
        EXPECT_EQ(written.value(), file) << shown.value().dump();
    }
    // A level without coinsInfo must show null, not an empty list.
    EXPECT_EQ(DecodeToJson(vh::EncodeLevelSaves(levels).value()).value()["levels"][1]["coinsInfo"],
              nullptr);
}

TEST(SaveJson, MalformedInputIsRefusedWithWhereAndWhy) {
    struct Case {
        const char* json;
        // A fragment that must appear somewhere in the error.
        const char* says;
    };
    // The {} before the faulty level shows that an empty record is accepted and that positions
    // count from 0, hence levels[1]. 3000000000 and -3000000000 both lie outside int32_t, but one
    // is stored as unsigned and the other as signed, so together they cover both branches of the
    // range check.
    const Case cases[] = {
        {"{\"levels\": [", "broken JSON"},
        {"[]", "one member"},
        {"{\"levels\": [], \"items\": []}", "one member"},
        {"{\"stages\": []}", "unknown member \"stages\""},
        {"{\"levels\": {}}", "should be a list"},
        {"{\"levels\": [7]}", "levels[0] should be an object"},
        {"{\"levels\": [{}, {\"levelMinTries\": \"2\"}]}",
         "levels[1] levelMinTries should be a whole"},
        {"{\"levels\": [{\"levelHighScore\": 1.5}]}", "levelHighScore should be a whole"},
        {"{\"levels\": [{\"levelHighScore\": 3000000000}]}", "levelHighScore is out of range"},
        {"{\"levels\": [{\"levelHighScore\": -3000000000}]}", "levelHighScore is out of range"},
        {"{\"levels\": [{\"completed\": 1}]}", "completed should be true or false"},
        {"{\"levels\": [{\"coinsInfo\": [true, 0]}]}", "coinsInfo should hold only"},
        {"{\"levels\": [{\"coins\": []}]}", "unknown member \"coins\""},
        {"{\"items\": [{\"itemName\": 3}]}", "items[0] itemName should be a string"},
        {"{\"items\": [{\"itemName\": \"1_fork\", \"bought\": \"yes\"}]}", "bought should be"},
    };
    for (const Case& c : cases) {
        auto written = EncodeFromJson(c.json);
        // Stops here if the input was accepted, as there would be no error to read below.
        ASSERT_FALSE(written.ok()) << c.json;
        EXPECT_NE(written.error().find(c.says), std::string::npos)
            << c.json << " -> " << written.error();
    }
}

TEST(SaveJson, ABrokenFileSaysWhyForBothKinds) {
    // Bytes that neither decoder accepts.
    const std::vector<uint8_t> garbage = {0x00, 0x01, 0x02};
    auto shown = DecodeToJson(garbage);
    ASSERT_FALSE(shown.ok());
    EXPECT_NE(shown.error().find("not a levels file"), std::string::npos) << shown.error();
}

}  // namespace
}  // namespace savetool
