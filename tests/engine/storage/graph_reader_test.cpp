/*
 * Builds save streams record by record in the .NET binary format and checks what the reader makes
 * of them. Valid streams go through DecodeLevelSaves or DecodeItemSaves and must give the expected
 * records however the objects are laid out; broken ones go to ReadGraph and must fail with a
 * message containing a given phrase. LevelCases, ItemCases and BadCases build the tables, and one
 * test loops over each. The other tests cover the limit on null runs, the primitive types, and
 * well-formed streams that do not hold the wanted records.
 */
#include "engine/storage/nrbf/graph_reader.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/storage/save_records.hpp"
#include "tests/engine/storage/stream_builder.hpp"

namespace vh {
namespace {

using test::kLibrary;
using test::StreamBuilder;

// A full LevelSave class record with its members in the classic order.
void LevelSaveClass(StreamBuilder& s, int32_t id, int32_t libraryId) {
    s.u8(0x05).i32(id).str("LevelSave").i32(4);
    s.str("levelMinTries").str("levelHighScore").str("completed").str("coinsInfo");
    // One byte per member gives its kind, 0 for a primitive and 7 for an array of primitives. The
    // type bytes follow in member order: 8 for each of the two ints, 1 for the bool, and 1 for the
    // elements of coinsInfo.
    s.raw({0, 0, 0, 7}).raw({8, 8, 1, 1}).i32(libraryId);
}

void ItemSaveClass(StreamBuilder& s, int32_t id, int32_t libraryId) {
    s.u8(0x05).i32(id).str("ItemSave").i32(2).str("itemName").str("bought");
    // itemName has kind 1, a string, which needs no further type byte, so the single 1 that
    // follows belongs to bought.
    s.raw({1, 0}).u8(1).i32(libraryId);
}

struct LevelCase {
    const char* name;
    std::vector<uint8_t> bytes;
    std::vector<LevelSaveRecord> expected;
};

std::vector<LevelCase> LevelCases() {
    std::vector<LevelCase> cases;
    // The second level has no coin flags at all (nullopt), which must stay distinct from an empty
    // list. All cases but the last must decode to these two records.
    const std::vector<LevelSaveRecord> twoLevels = {{2, 300, true, std::vector<bool>{true, false}},
                                                    {0, 0, false, std::nullopt}};
    {
        StreamBuilder s;
        s.header(1).library(2, kLibrary).classArray(1, 2, "LevelSave", 2);
        s.u8(0x05).i32(-3).str("LevelSave").i32(4);
        s.str("coinsInfo").str("completed").str("levelHighScore").str("levelMinTries");
        s.raw({7, 0, 0, 0}).raw({1, 1, 8, 8}).i32(2);
        // The values follow the names as this stream orders them, so coinsInfo comes first. It
        // refers ahead to object 4, which is written after the array's elements, so the reader has
        // to resolve references late.
        s.ref(4).u8(1).i32(300).i32(2);
        // Record 0x01 carries no names or types: object -5 borrows the layout of object -3, and
        // its four values must therefore come in that same order.
        s.u8(0x01).i32(-5).i32(-3).null().u8(0).i32(0).i32(0);
        s.boolArray(4, {1, 0}).end();
        cases.push_back({"members in another order", s.bytes, twoLevels});
    }
    {
        StreamBuilder s;
        // The root is 40 and the flags are object 1000: ids are labels to look up, not positions
        // or a running count.
        s.header(40).library(9, kLibrary).classArray(40, 2, "LevelSave", 9);
        LevelSaveClass(s, -100, 9);
        s.i32(2).i32(300).u8(1).ref(1000);
        s.u8(0x01).i32(-7).i32(-100).i32(0).i32(0).u8(0).null();
        s.boolArray(1000, {1, 0}).end();
        cases.push_back({"ids with gaps", s.bytes, twoLevels});
    }
    {
        StreamBuilder s;
        s.header(1).library(2, kLibrary).classArray(1, 2, "LevelSave", 2);
        // Elsewhere the elements written inside the array mostly have negative ids. Here they are
        // 3 and 5, so the sign must not decide how a record is read.
        LevelSaveClass(s, 3, 2);
        s.i32(2).i32(300).u8(1).ref(4);
        s.u8(0x01).i32(5).i32(3).i32(0).i32(0).u8(0).null();
        s.boolArray(4, {1, 0}).end();
        cases.push_back({"positive value-type ids", s.bytes, twoLevels});
    }
    {
        // The coin flags come before the array that refers to them, the root last.
        StreamBuilder s;
        // Reference 4 points backwards here, and the first object in the stream is not the root;
        // the root has to be found by the id in the header.
        s.header(1).boolArray(4, {1, 0}).library(2, kLibrary).classArray(1, 2, "LevelSave", 2);
        LevelSaveClass(s, -3, 2);
        s.i32(2).i32(300).u8(1).ref(4);
        s.u8(0x01).i32(-5).i32(-3).i32(0).i32(0).u8(0).null();
        s.end();
        cases.push_back({"objects before the records that refer to them", s.bytes, twoLevels});
    }
    {
        // Booleans read true for any non-zero byte; more libraries than needed, one of them
        // between two member values.
        StreamBuilder s;
        s.header(1).library(2, kLibrary).library(3, "Other").classArray(1, 2, "LevelSave", 2);
        LevelSaveClass(s, -4, 2);
        // 0x7F is the value of completed. The library record after it is no value, so the reader
        // must take it in and still expect coinsInfo next.
        s.i32(2).i32(300).u8(0x7F).library(5, "Third").ref(6);
        s.u8(0x01).i32(-7).i32(-4).i32(0).i32(0).u8(0).library(8, "Fourth").null();
        s.boolArray(6, {0xFF, 0}).end();
        cases.push_back({"library records between values", s.bytes, twoLevels});
    }
    {
        StreamBuilder s;
        s.header(1).library(2, kLibrary).classArray(1, 2, "LevelSave", 2);
        LevelSaveClass(s, -3, 2);
        s.i32(2).i32(300).u8(1).ref(4);
        s.u8(0x01).i32(-5).i32(-3).i32(0).i32(0).u8(0).null();
        // Reading stops at the message end, so the bytes behind it need not form records.
        s.boolArray(4, {1, 0}).end().raw({0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x0B});
        cases.push_back({"bytes after the message end", s.bytes, twoLevels});
    }
    // Written without member types (FormatterTypeStyle.TypesWhenNeeded): the primitives
    // follow untyped, in the order of the names, as a user class (0x03) or a class of the
    // core library (0x02, no library id).
    for (const uint8_t record : {0x03, 0x02}) {
        StreamBuilder s;
        s.header(1).library(2, kLibrary).classArray(1, 2, "LevelSave", 2);
        s.u8(record).i32(-3).str("LevelSave").i32(4);
        s.str("coinsInfo").str("completed").str("levelHighScore").str("levelMinTries");
        if (record == 0x03) s.i32(2);
        // Nothing in the stream says that the reference is followed by one byte and then two
        // four-byte ints; the reader has to know these members' types by itself. A wrong width
        // would shift everything after it.
        s.ref(4).u8(1).i32(300).i32(2);
        s.u8(0x01).i32(-5).i32(-3).null().u8(0).i32(0).i32(0);
        s.boolArray(4, {1, 0}).end();
        cases.push_back(
            {record == 0x03 ? "no member types, user class" : "no member types, core library class",
             s.bytes, twoLevels});
    }
    {
        StreamBuilder s;
        s.header(1).library(2, kLibrary).classArray(1, 2, "LevelSave", 2);
        s.u8(0x04).i32(-3).str("LevelSave").i32(4);
        s.str("levelMinTries").str("levelHighScore").str("completed").str("coinsInfo");
        // Record 0x04 has the kinds and types of 0x05 but no library id after them, so the values
        // start at once.
        s.raw({0, 0, 0, 7}).raw({8, 8, 1, 1});
        s.i32(2).i32(300).u8(1).ref(4);
        s.u8(0x01).i32(-5).i32(-3).i32(0).i32(0).u8(0).null();
        s.boolArray(4, {1, 0}).end();
        cases.push_back({"member types, core library class", s.bytes, twoLevels});
    }
    {
        // A namespaced class, written by another formatter without the ClassWithId shortcut,
        // with an element member missing and an unknown one.
        StreamBuilder s;
        s.header(1).library(2, kLibrary).classArray(1, 2, "Game.LevelSave", 2);
        // The two members are an int and a byte (types 8 and 2). stars has no place in the record
        // and its value 3 must be read past, while the members not written keep their defaults,
        // giving {0, 300, false, nullopt}.
        s.u8(0x05).i32(-3).str("Game.LevelSave").i32(2).str("levelHighScore").str("stars");
        s.raw({0, 0}).raw({8, 2}).i32(2).i32(300).u8(3);
        // The second element brings a layout of its own instead of borrowing the first one's, with
        // completed as its single member.
        s.u8(0x05).i32(-4).str("Game.LevelSave").i32(1).str("completed").u8(0).u8(1).i32(2);
        s.u8(1).end();
        cases.push_back({"missing and extra members",
                         s.bytes,
                         {{0, 300, false, std::nullopt}, {0, 0, true, std::nullopt}}});
    }
    return cases;
}

TEST(GraphReader, AcceptsEveryValidLayoutOfLevelSaves) {
    for (const LevelCase& c : LevelCases()) {
        auto decoded = DecodeLevelSaves(c.bytes);
        // Stops here on failure, because a failed result has no value to compare.
        ASSERT_TRUE(decoded.ok()) << c.name << ": " << decoded.error();
        EXPECT_EQ(decoded.value(), c.expected) << c.name;
    }
}

struct ItemCase {
    const char* name;
    std::vector<uint8_t> bytes;
    std::vector<ItemSaveRecord> expected;
};

// Item arrays of five elements: "a" bought, three nulls, "a" again not bought.
std::vector<ItemCase> ItemCases() {
    // A null element becomes a default record, so the array keeps its five positions.
    const std::vector<ItemSaveRecord> expected = {{"a", true}, {}, {}, {}, {"a", false}};
    // Writes the array's head and its first element, a reference to object 3. The caller adds the
    // three nulls and the reference to object 4, then calls objects to define both.
    auto itemArray = [](StreamBuilder& s) {
        s.header(1).library(2, kLibrary).classArray(1, 5, "ItemSave", 2).ref(3);
    };
    auto objects = [](StreamBuilder& s, bool repeatString, uint8_t classRecord = 0x05) {
        if (classRecord == 0x05) {
            ItemSaveClass(s, 3, 2);
        } else {
            // The class is called Game+ItemSave, the form of a nested type's name, while the array
            // says ItemSave; both must be taken as the same record.
            s.u8(classRecord).i32(3).str("Game+ItemSave").i32(2).str("itemName").str("bought");
            if (classRecord == 0x03) s.i32(2);
        }
        // The name is written in place as string object 10, followed by bought.
        s.u8(0x06).i32(10).str("a").u8(1);
        s.u8(0x01).i32(4).i32(3);
        if (repeatString) {
            s.u8(0x06).i32(11).str("a");
        } else {
            // Sharing the string by its id must give the same result as writing it again under id
            // 11.
            s.ref(10);
        }
        s.u8(0).end();
    };
    std::vector<ItemCase> cases;
    {
        StreamBuilder s;
        itemArray(s);
        // A 0x0D run holds its count in one byte. One run fills three slots: reference, three
        // nulls, reference make the five elements.
        s.raw({0x0D, 3}).ref(4);
        objects(s, false);
        cases.push_back({"a 0x0D null run and a string referenced again", s.bytes, expected});
    }
    {
        StreamBuilder s;
        itemArray(s);
        s.null().null().null().ref(4);
        objects(s, true);
        cases.push_back({"single nulls and a string written twice", s.bytes, expected});
    }
    {
        StreamBuilder s;
        itemArray(s);
        // A 0x0E run means the same but holds its count in four bytes.
        s.u8(0x0E).i32(3).ref(4);
        objects(s, false);
        cases.push_back({"a 0x0E null run", s.bytes, expected});
    }
    {
        StreamBuilder s;
        s.header(1).library(2, kLibrary);
        // The array names no element class, so the records can be recognised from the elements
        // alone.
        s.u8(0x10).i32(1).i32(5).ref(3).raw({0x0D, 3}).ref(4);  // object[] holding ItemSaves
        objects(s, false);
        cases.push_back({"an object array", s.bytes, expected});
    }
    for (const uint8_t record : {0x03, 0x02}) {
        StreamBuilder s;
        itemArray(s);
        s.raw({0x0D, 3}).ref(4);
        objects(s, false, record);
        cases.push_back(
            {record == 0x03 ? "no member types, user class" : "no member types, core library class",
             s.bytes, expected});
    }
    return cases;
}

TEST(GraphReader, AcceptsEveryValidLayoutOfItemSaves) {
    for (const ItemCase& c : ItemCases()) {
        auto decoded = DecodeItemSaves(c.bytes);
        ASSERT_TRUE(decoded.ok()) << c.name << ": " << decoded.error();
        EXPECT_EQ(decoded.value(), c.expected) << c.name;
    }
}

// Null runs may stand for one item per byte of the stream plus 1024: the bound that keeps
// memory a multiple of the input's size.
TEST(GraphReader, NullRunsStandForAtMostOneItemPerByteBeyondTheFirst1024) {
    // One run of nulls fills the whole array. Both the length and the count take four bytes, so
    // the stream has the same size for every length.
    auto nullArray = [](int32_t length) {
        return StreamBuilder{}.header().u8(0x10).i32(1).i32(length).u8(0x0E).i32(length).end();
    };
    const size_t streamSize = nullArray(1).bytes.size();
    // The stream is 32 bytes long, so 32 + 1024 = 1056 nulls are accepted and 1057 are refused.
    const auto fits = static_cast<int32_t>(streamSize + 1024);
    auto read = nrbf::ReadGraph(nullArray(fits).bytes);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(std::get<nrbf::ArrayObject>(*read.value().Root()).items.size(), size_t(fits));
    EXPECT_FALSE(nrbf::ReadGraph(nullArray(fits + 1).bytes).ok());
}

TEST(GraphReader, ReadsEveryPrimitiveType) {
    StreamBuilder s;
    // Fifteen items for the type numbers 1 to 16, as the format leaves 4 unused.
    s.header(1).u8(0x10).i32(1).i32(15);
    // Record 0x08 puts a type byte before the value, which lets one object array mix all the
    // types.
    auto typed = [&s](uint8_t type, std::initializer_list<uint8_t> raw) {
        s.u8(0x08).u8(type).raw(raw);
    };
    typed(1, {1});
    typed(2, {200});
    typed(3, {0xC3, 0xA9});  // é
    // A decimal is stored as text with its length in front, here four characters.
    typed(5, {4, '1', '.', '2', '5'});
    typed(6, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F});  // 1.5
    typed(7, {0xFE, 0xFF});
    typed(8, {0x2A, 0, 0, 0});
    // Lowest byte first, this is 0x8000000000000001, the smallest 64-bit number plus one.
    typed(9, {1, 0, 0, 0, 0, 0, 0, 0x80});
    typed(10, {0x80});
    typed(11, {0, 0, 0x20, 0x40});  // 2.5f
    typed(12, {10, 0, 0, 0, 0, 0, 0, 0});
    // The top two bits of a date hold its kind and the rest its ticks. The expected value keeps
    // all 64 bits as stored, 0x40 in the top byte and 20 below.
    typed(13, {20, 0, 0, 0, 0, 0, 0, 0x40});
    typed(14, {0xFF, 0xFF});
    typed(15, {0xFF, 0xFF, 0xFF, 0xFF});
    typed(16, {1, 0, 0, 0, 0, 0, 0, 0});
    s.end();

    auto graph = nrbf::ReadGraph(s.bytes);
    ASSERT_TRUE(graph.ok()) << graph.error();
    const auto& items = std::get<nrbf::ArrayObject>(*graph.value().Root()).items;
    // The order must match the calls above. The casts and wrappers name the exact type each item
    // must come back as, not just an equal number.
    const std::vector<nrbf::Primitive> expected = {
        true,
        uint8_t{200},
        nrbf::Char{"\xC3\xA9"},
        nrbf::Decimal{"1.25"},
        1.5,
        int16_t{-2},
        int32_t{42},
        std::numeric_limits<int64_t>::min() + 1,
        int8_t{-128},
        2.5f,
        nrbf::TimeSpan{10},
        nrbf::DateTime{(uint64_t{0x40} << 56) | 20},
        uint16_t{0xFFFF},
        uint32_t{0xFFFFFFFF},
        uint64_t{1},
    };
    // Guards the loop, which indexes items by the length of expected.
    ASSERT_EQ(items.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(std::get<nrbf::Primitive>(items[i]), expected[i]) << "item " << i;
    }
}

struct BadCase {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;  // a part of the error message
};

std::vector<BadCase> BadCases() {
    std::vector<BadCase> cases;
    auto add = [&cases](const char* name, const StreamBuilder& s, const char* reason) {
        cases.push_back({name, s.bytes, reason});
    };
    add("empty", StreamBuilder{}, "ends early");
    add("no header", StreamBuilder{}.raw({'P', 'K', 3, 4}), "no header");
    // Laid out like a normal header, but with 2 as the major version.
    add("other version", StreamBuilder{}.u8(0).i32(1).i32(-1).i32(2).i32(0).end(), "version");
    add("no message end", StreamBuilder{}.header().boolArray(1, {1}), "message end");
    // The header names object 5 as the root and the stream defines just object 1.
    add("root missing", StreamBuilder{}.header(5).boolArray(1, {1}).end(), "root");
    // References may point ahead, so a missing target is certain once the whole stream has been
    // read.
    add("dangling reference", StreamBuilder{}.header().u8(0x10).i32(1).i32(1).ref(77).end(),
        "object 77");
    add("id used twice", StreamBuilder{}.header().boolArray(1, {1}).boolArray(1, {0}).end(),
        "used twice");
    add("library defined twice", StreamBuilder{}.header().library(2, "a").library(2, "b").end(),
        "twice");
    // The array is empty, yet its library id must still have been defined.
    add("unknown library", StreamBuilder{}.header().classArray(1, 0, "LevelSave", 9).end(),
        "library id 9");
    add("class of unknown layout",
        StreamBuilder{}.header().u8(0x10).i32(1).i32(1).u8(0x01).i32(-2).i32(-9).end(),
        "unknown class");
    // Announces 2147483647 ints, about 8 GB, with three bytes left. The length has to be held
    // against what the stream still contains.
    add("huge primitive array",
        StreamBuilder{}.header().u8(0x0F).i32(1).i32(0x7FFFFFFF).u8(8).raw({1, 2, 3}),
        "ends early");
    add("negative length", StreamBuilder{}.header().u8(0x11).i32(1).i32(-1).end(), "negative");
    add("huge member count",
        StreamBuilder{}.header().u8(0x04).i32(1).str("C").i32(0x7FFFFFFF).str("m"), "ends early");
    // The length bytes carry seven bits each, lowest first: four times 0x7F and then 7 give
    // 0x7FFFFFFF, with one character behind them.
    add("string longer than the stream",
        StreamBuilder{}.header().u8(0x06).i32(1).raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'x'}),
        "string");
    // Five bytes are enough for a 32-bit length, so a sixth must be refused rather than shifted
    // in.
    add("length varint of six bytes",
        StreamBuilder{}.header().u8(0x06).i32(1).raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}),
        "string");
    add("null run beyond the array",
        StreamBuilder{}.header().u8(0x10).i32(1).i32(2).raw({0x0D, 3}).end(), "does not fit");
    add("empty null run", StreamBuilder{}.header().u8(0x10).i32(1).i32(2).u8(0x0E).i32(0).end(),
        "does not fit");
    // A run stands for several array slots, while a member takes exactly one value.
    add("null run as a member",
        StreamBuilder{}.header().u8(0x04).i32(1).str("C").i32(1).str("m").u8(2).raw({0x0D, 2}),
        "outside an array");
    // The run fits its array of 1048576 exactly, so the bound on nulls is what must refuse it.
    add("a million nulls in 32 bytes",
        StreamBuilder{}.header().u8(0x10).i32(1).i32(1 << 20).u8(0x0E).i32(1 << 20).end(),
        "more null items");
    add("rank two",
        StreamBuilder{}.header().u8(0x07).i32(1).u8(2).i32(2).i32(1).i32(1).u8(0).u8(8).end(),
        "rank 2");
    // 17 is one past the last type in ReadsEveryPrimitiveType.
    add("bad primitive type", StreamBuilder{}.header().u8(0x0F).i32(1).i32(1).u8(17).u8(0).end(),
        "primitive type");
    add("bad member type",
        StreamBuilder{}.header().u8(0x04).i32(1).str("C").i32(1).str("m").u8(9).end(),
        "member type");
    add("unknown record", StreamBuilder{}.header().u8(0x15).end(), "unexpected record 0x15");
    // A reference may stand as a member or an array item, but not as a record of its own.
    add("top-level reference", StreamBuilder{}.header().ref(1).end(), "unexpected record 0x09");
    // 0xFF cannot occur in UTF-8.
    add("invalid char",
        StreamBuilder{}.header().u8(0x10).i32(1).i32(1).u8(0x08).u8(3).u8(0xFF).end(),
        "primitive value");
    {
        // More members than their names' bytes could back together with their values.
        StreamBuilder s;
        s.header().u8(0x02).i32(1).str("C").i32(5000);
        // An empty name is a single zero length byte, so all 5000 names really are in the stream,
        // but no byte is left for the values.
        for (int i = 0; i < 5000; ++i) s.str("");
        add("members beyond what the stream can back", s, "than a stream of this size can hold");
    }
    {
        // Value types nested in value types, far deeper than any save.
        StreamBuilder s;
        s.header();
        // Each class has one member, whose value is the next class. The innermost value is
        // missing, so the depth limit has to strike before the stream runs out, or the message
        // would be another one.
        for (int i = 0; i < 200; ++i) s.u8(0x04).i32(i + 1).str("C").i32(1).str("m").u8(2);
        add("nested too deeply", s, "too deeply");
    }
    return cases;
}

TEST(GraphReader, RejectsBrokenStreamsWithAReason) {
    for (const BadCase& c : BadCases()) {
        auto graph = nrbf::ReadGraph(c.bytes);
        ASSERT_FALSE(graph.ok()) << c.name;
        EXPECT_THAT(graph.error(), testing::HasSubstr(c.reason)) << c.name;
    }
}

TEST(SaveRecords, RejectsFilesWhoseRootIsNoArrayOfTheRecord) {
    // A correct file of the other kind: the message must name the record that was wanted.
    auto items = EncodeItemSaves(std::vector<ItemSaveRecord>{{"1_default", true}});
    ASSERT_TRUE(items.ok());
    EXPECT_THAT(DecodeLevelSaves(items.value()).error(), testing::HasSubstr("LevelSave"));

    const auto stringRoot = StreamBuilder{}.header().u8(0x06).i32(1).str("x").end().bytes;
    EXPECT_FALSE(DecodeItemSaves(stringRoot).ok());

    const auto intsRoot = StreamBuilder{}.header().boolArray(1, {1}).end().bytes;
    EXPECT_FALSE(DecodeLevelSaves(intsRoot).ok());

    // The right class, but a member of the wrong type.
    StreamBuilder wrongType;
    wrongType.header().library(2, kLibrary).classArray(1, 1, "LevelSave", 2);
    // levelMinTries is declared as a string and holds one, so the stream agrees with itself and
    // the mismatch shows when the members are mapped to the record.
    wrongType.u8(0x05).i32(-3).str("LevelSave").i32(1).str("levelMinTries").u8(1).i32(2);
    wrongType.u8(0x06).i32(4).str("three").end();
    EXPECT_THAT(DecodeLevelSaves(wrongType.bytes).error(), testing::HasSubstr("levelMinTries"));
}

}  // namespace
}  // namespace vh
