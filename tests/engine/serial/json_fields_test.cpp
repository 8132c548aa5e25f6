/*
 * Follows JSON from raw text to typed values. Parsing gives either a document or nothing, with the
 * reason in a string or as a log line. The free readers then answer nothing for a value of the
 * wrong type or range, and JsonFields builds on that idea by giving a fallback and passing a
 * message to a callback. Hex colours are checked on their own at the end.
 */
#include "engine/serial/json_fields.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/serial/json_file.hpp"
#include "engine/serial/json_reflector.hpp"

namespace vh {
namespace {

using nlohmann::json;

TEST(JsonFile, EveryKindOfBrokenTextGivesNothingAndOneLineNamingTheFile) {
    const char* cases[] = {
        "{\"a\": 1e999}",       // a number no double holds
        "{\"a\": [1, 2",        // cut short
        "\"\\xff\"",            // not UTF-8
        "",                     // nothing at all
        "{\"a\": 1} trailing",  // something after the document
    };
    Log::SetEcho(false);
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // The log is shared, so it is emptied for each text; otherwise the count of one line would
        // include earlier cases.
        Log::Clear();
        EXPECT_FALSE(ParseJsonFile(text, "scenes/X.json"));
        ASSERT_EQ(Log::Lines().size(), 1u);
        // rfind from position 0 can match only at the start, so the line has to begin with the
        // file's name.
        EXPECT_EQ(Log::Lines()[0].text.rfind("scenes/X.json: broken JSON", 0), 0u)
            << Log::Lines()[0].text;
    }
    // A large exponent alone is no fault: 1e300 fits a double, 1e999 does not.
    EXPECT_EQ(*ParseJsonFile("{\"a\": 1e300}", "x"), (json{{"a", 1e300}}));
}

// Deep nesting is refused before parsing (it would overflow the stack when written out);
// the deepest allowed still parses, and brackets inside strings do not count.
TEST(JsonFile, NestingBeyondTheLimitIsRefusedWhereItGoesTooDeep) {
    // Alternates lists and objects so both kinds of bracket count towards the depth: 3 gives
    // [{"a":[ and nested() closes it in reverse order.
    auto opening = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += i % 2 ? "{\"a\":" : "[";
        return text;
    };
    auto nested = [&](int depth, const std::string& inside) {
        std::string text = opening(depth) + inside;
        for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "}" : "]";
        return text;
    };
    // Holds an escaped quote with brackets after it, so a scan that took that quote for the
    // string's end would count them. Placed at the deepest allowed level, even one counted bracket
    // would break the limit.
    const std::string brackets = "\"[[[{{{\\\"[[\"";
    std::string error;
    EXPECT_TRUE(ParseJsonText(nested(kMaxJsonDepth, brackets), error)) << error;
    for (int depth : {kMaxJsonDepth + 1, 200000}) {
        EXPECT_FALSE(ParseJsonText(nested(depth, "1"), error)) << depth;
        EXPECT_NE(error.find("nested deeper than 256"), std::string::npos) << error;
    }
    ParseJsonText(nested(kMaxJsonDepth + 1, "1"), error);
    // With a limit of 256 the opening is 128 lists of 1 character and 128 objects of 5, so 768 in
    // all. The message counts bytes from 1 and names 769; the space after the number keeps longer
    // numbers from matching.
    const size_t tooDeep = opening(kMaxJsonDepth).size();  // offset of the bracket too deep
    EXPECT_NE(error.find("at byte " + std::to_string(tooDeep + 1) + " "), std::string::npos)
        << error;
}

TEST(JsonFields, TypedReadsAnswerNothingForAnotherTypeOrOutOfRange) {
    const json v = json::parse(R"({"int": 7, "big": 4294967296, "huge": 18446744073709551615,
        "neg": -2147483648, "half": 1.5, "far": 1e300, "text": "hi", "flag": true,
        "point": [1, 2], "long": [1, 2, 3], "words": ["a", "b"]})");
    EXPECT_EQ(JsonInt(v["int"]), 7);
    EXPECT_EQ(JsonInt(v["neg"]), -2147483648);
    // 4294967296 is 2^32, too large for an int, yet read whole by JsonInt64 below.
    EXPECT_FALSE(JsonInt(v["big"]));
    // A fraction is refused, not rounded or cut to 1.
    EXPECT_FALSE(JsonInt(v["half"]));
    EXPECT_FALSE(JsonInt(v["text"]));
    EXPECT_EQ(JsonInt64(v["big"]), 4294967296LL);
    // This is 2^64 - 1, which fits only an unsigned 64-bit number; a plain cast would turn it into
    // -1.
    EXPECT_FALSE(JsonInt64(v["huge"]));
    EXPECT_EQ(JsonFloat(v["half"]), 1.5f);
    EXPECT_EQ(JsonFloat(v["int"]), 7.f);
    // Finite as a double but far beyond the largest float, so it is refused and does not become
    // infinity.
    EXPECT_FALSE(JsonFloat(v["far"]));
    EXPECT_FALSE(JsonFloat(v["flag"]));
    EXPECT_EQ(JsonString(v["text"]), "hi");
    EXPECT_FALSE(JsonString(v["int"]));
    EXPECT_EQ(JsonBool(v["flag"]), true);
    EXPECT_FALSE(JsonBool(v["int"]));
    EXPECT_EQ(JsonPoint(v["point"]), (Vec2{1, 2}));
    // A point is exactly two numbers: a third element is not ignored, and two strings are no point
    // either.
    EXPECT_FALSE(JsonPoint(v["long"]));
    EXPECT_FALSE(JsonPoint(v["words"]));
    // Asking a value that is no object for a member gives null and does not throw.
    EXPECT_EQ(JsonMember(v["int"], "x"), nullptr);
}

TEST(JsonFields, AWrongTypeIsReportedAndGivesTheFallbackAMissingMemberIsSilent) {
    const json v = json::parse(R"({"name": 7, "speed": 1e300, "count": "3", "on": 1,
        "items": {}, "where": [1, "x"]})");
    std::vector<std::string> problems;
    // Messages are gathered in the order of the reads below, which the final comparison depends
    // on.
    JsonFields fields(v, [&](const std::string& p) { problems.push_back(p); });
    EXPECT_EQ(fields.String("name", "GameObject"), "GameObject");
    EXPECT_EQ(fields.Float("speed", 2.f), 2.f);
    EXPECT_EQ(fields.Int("count", 4), 4);
    EXPECT_EQ(fields.Bool("on", false), false);
    EXPECT_TRUE(fields.List("items").empty());
    EXPECT_EQ(fields.Point("where", {5, 6}), (Vec2{5, 6}));
    // Only the required read reports a missing member; the optional one after it returns its
    // fallback and adds no message.
    EXPECT_FALSE(fields.RequiredString("absent"));
    EXPECT_EQ(fields.String("absent too", "x"), "x");
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "'name' should be a string, found number 7",
                            "'speed' should be a number, found number 1e+300",
                            "'count' should be a whole number, found string \"3\"",
                            "'on' should be true or false, found number 1",
                            "'items' should be a list, found an object",
                            "'where' should be [x, y], found a list",
                            "'absent' is missing",
                        }));
}

TEST(JsonFields, HexColoursAreSixOrEightHexDigits) {
    EXPECT_EQ(ParseHexColor("#ff0000"), Color::Rgba255(255, 0, 0));
    // The last two digits are alpha: 80 in hex is 128.
    EXPECT_EQ(ParseHexColor("#00ff0080"), Color::Rgba255(0, 255, 0, 128));
    // The signed and "0x" texts have the right length and would pass a lenient number parser, so
    // each character must be checked as a hex digit.
    for (const char* bad :
         {"#zzzzzz", "#11111111111111111", "ff0000", "#ff00", "#-12345", "#+12345", "#0x1234", ""})
        EXPECT_FALSE(ParseHexColor(bad)) << bad;
}

}  // namespace
}  // namespace vh
