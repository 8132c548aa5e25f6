/*
 * Compares the writer's output byte for byte with streams put together by hand, for whole save
 * files and for small graphs built directly. EncodeLevelSaves and EncodeItemSaves cover the path
 * from records to bytes, while the graph tests call WriteGraph after adding objects to a Graph and
 * setting its rootId. The order in which ids are handed out is part of the expected bytes, so a
 * change in when the writer asks for an id breaks these tests even if the result could still be
 * read.
 */
#include "engine/storage/nrbf/graph_writer.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/nrbf/graph_reader.hpp"
#include "engine/storage/save_records.hpp"
#include "tests/engine/storage/stream_builder.hpp"

namespace vh {
namespace {

using test::kLibrary;
using test::StreamBuilder;

// The layout .NET gives a value-type array: inline elements with negative ids, the first
// with the full class record, the bool[] members referenced and written after the array.
TEST(GraphWriter, LevelSavesAsDotNetLaysThemOut) {
    // The last level has an empty coin array, which must stay distinct from the missing one before
    // it.
    const std::vector<LevelSaveRecord> records = {
        {3, 1200, true, std::vector<bool>{true, false, true}},
        {0, 0, false, std::nullopt},
        {7, 50, false, std::vector<bool>{}},
    };
    StreamBuilder expected;
    expected.header(1).library(2, kLibrary).classArray(1, 3, "LevelSave", 2);
    expected.u8(0x05).i32(-3).str("LevelSave").i32(4);
    expected.str("levelMinTries").str("levelHighScore").str("completed").str("coinsInfo");
    expected.raw({0, 0, 0, 7}).raw({8, 8, 1, 1}).i32(2);
    // Ids run on in writing order: the array is 1, the library 2, the first element 3 and its
    // coins 4. The second element takes 5 and nothing for its null, so the third gets 6 and its
    // coins 7.
    expected.i32(3).i32(1200).u8(1).ref(4);
    expected.u8(0x01).i32(-5).i32(-3).i32(0).i32(0).u8(0).null();
    expected.u8(0x01).i32(-6).i32(-3).i32(7).i32(50).u8(0).ref(7);
    // Both arrays wait until the last element is written, and the empty one still gets a record
    // because element 6 refers to it.
    expected.boolArray(4, {1, 0, 1}).boolArray(7, {});
    expected.end();

    auto written = EncodeLevelSaves(records);
    ASSERT_TRUE(written.ok()) << written.error();
    EXPECT_EQ(written.value(), expected.bytes);
}

// A reference-type array: the array holds references, the objects follow in element order
// and each name is a string object of its own.
TEST(GraphWriter, ItemSavesAsDotNetLaysThemOut) {
    const std::vector<ItemSaveRecord> records = {
        {"1_default", true}, {std::nullopt, false}, {"3_spike", false}};
    StreamBuilder expected;
    expected.header(1).library(2, kLibrary).classArray(1, 3, "ItemSave", 2);
    // All three objects get their ids here, before any of them is written, so the first string can
    // only be number 6.
    expected.ref(3).ref(4).ref(5);
    expected.u8(0x05).i32(3).str("ItemSave").i32(2).str("itemName").str("bought");
    expected.raw({1, 0}).u8(1).i32(2);
    expected.u8(0x06).i32(6).str("1_default").u8(1);
    // The missing name is a null and takes no id, which is why the next string is 7.
    expected.u8(0x01).i32(4).i32(3).null().u8(0);
    expected.u8(0x01).i32(5).i32(3).u8(0x06).i32(7).str("3_spike").u8(0);
    expected.end();

    auto written = EncodeItemSaves(records);
    ASSERT_TRUE(written.ok()) << written.error();
    EXPECT_EQ(written.value(), expected.bytes);
}

// A file in .NET's layout read into a graph and written again comes out byte for byte.
TEST(GraphWriter, RewritingAReadFileKeepsEveryByte) {
    const std::vector<LevelSaveRecord> levels = {{1, 2, true, std::vector<bool>{true}},
                                                 {0, 0, false, std::nullopt}};
    const std::vector<ItemSaveRecord> items = {{"1_default", true}, {std::nullopt, false}};
    for (const auto& file : {EncodeLevelSaves(levels).value(), EncodeItemSaves(items).value()}) {
        // Starts from encoded bytes, so layouts and ids have to survive the way through the graph.
        auto graph = nrbf::ReadGraph(file);
        ASSERT_TRUE(graph.ok()) << graph.error();
        auto rewritten = nrbf::WriteGraph(graph.value());
        ASSERT_TRUE(rewritten.ok()) << rewritten.error();
        EXPECT_EQ(rewritten.value(), file);
    }
}

// Builds a new layout object on each call. The sharing test below calls it for each element and
// still expects 0x01 records, so the writer must recognise equal layouts by content and not by
// pointer.
std::shared_ptr<const nrbf::ClassLayout> NamedLayout() {
    return std::make_shared<const nrbf::ClassLayout>(nrbf::ClassLayout{
        "Named", std::string(kLibrary), {{"name", nrbf::TypeInfo::String()}}, false});
}

// The same string object met again is a reference; every id request takes a number, except
// a repeat of the request just before, so the ids have gaps exactly where .NET's have them.
TEST(GraphWriter, SharedStringsBecomeReferencesWithTheFormattersIds) {
    nrbf::Graph graph;
    // Add returns a value that refers to the stored object; using s three times below therefore
    // means one shared string, not three equal ones.
    const nrbf::Value s = graph.Add(nrbf::StringObject{"s"});
    const nrbf::Value t = graph.Add(nrbf::StringObject{"t"});
    const nrbf::Value u = graph.Add(nrbf::StringObject{"u"});
    nrbf::ArrayObject root{nrbf::TypeInfo::ClassNamed("Named", std::string(kLibrary)), 0, {}};
    for (const nrbf::Value& name : {s, s, t, s, u}) {
        root.items.push_back(graph.Add(nrbf::ClassObject{NamedLayout(), {name}}));
    }
    graph.rootId = graph.Add(std::move(root)).id;

    StreamBuilder expected;
    expected.header(1).library(2, kLibrary).classArray(1, 5, "Named", 2);
    // The five elements take 3 to 7, so the first string starts at 8.
    expected.ref(3).ref(4).ref(5).ref(6).ref(7);
    expected.u8(0x05).i32(3).str("Named").i32(1).str("name").u8(1).i32(2);
    expected.u8(0x06).i32(8).str("s");
    expected.u8(0x01).i32(4).i32(3).ref(8);  // repeat of the last request: no new number
    expected.u8(0x01).i32(5).i32(3).u8(0x06).i32(9).str("t");
    expected.u8(0x01).i32(6).i32(3).ref(8);  // takes number 10, which stays unused
    expected.u8(0x01).i32(7).i32(3).u8(0x06).i32(11).str("u");
    expected.end();

    auto written = nrbf::WriteGraph(graph);
    ASSERT_TRUE(written.ok()) << written.error();
    EXPECT_EQ(written.value(), expected.bytes);
}

TEST(GraphWriter, NullRunsUseTheShortestRecord) {
    struct Case {
        int nulls;
        // The bytes expected in place of the array's elements.
        std::vector<uint8_t> run;
    };
    // The values sit on both sides of each change of form: a single null has its own record, a
    // one-byte count reaches 255, and 256 needs the four-byte count, lowest byte first.
    const Case cases[] = {
        {1, {0x0A}},
        {2, {0x0D, 2}},
        {255, {0x0D, 255}},
        {256, {0x0E, 0x00, 0x01, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        nrbf::Graph graph;
        nrbf::ArrayObject root{nrbf::TypeInfo::ClassNamed("Named", std::string(kLibrary)), 0, {}};
        root.items.assign(c.nulls, nrbf::Null{});
        graph.rootId = graph.Add(std::move(root)).id;

        StreamBuilder expected;
        expected.header(1).library(2, kLibrary).classArray(1, c.nulls, "Named", 2);
        // Appended directly, as the run is already a complete record.
        expected.bytes.insert(expected.bytes.end(), c.run.begin(), c.run.end());
        expected.end();
        auto written = nrbf::WriteGraph(graph);
        ASSERT_TRUE(written.ok()) << written.error();
        EXPECT_EQ(written.value(), expected.bytes) << c.nulls << " nulls";
    }
}

TEST(GraphWriter, RefusesGraphsThatContradictThemselves) {
    // One Int32 member, which neither of the two values below fits.
    auto intLayout = std::make_shared<const nrbf::ClassLayout>(nrbf::ClassLayout{
        "Counter", "", {{"count", nrbf::TypeInfo::Of(nrbf::PrimitiveType::Int32)}}, false});
    struct Case {
        const char* what;
        nrbf::Value member;
    };
    const Case cases[] = {
        {"a primitive of another type", nrbf::Primitive(true)},
        {"a null primitive", nrbf::Null{}},
    };
    for (const Case& c : cases) {
        nrbf::Graph graph;
        graph.rootId = graph.Add(nrbf::ClassObject{intLayout, {c.member}}).id;
        EXPECT_FALSE(nrbf::WriteGraph(graph).ok()) << c.what;
    }

    // The object itself is fine, but its name refers to id 99, which was not added to the graph.
    nrbf::Graph dangling;
    dangling.rootId = dangling.Add(nrbf::ClassObject{NamedLayout(), {nrbf::ObjectRef{99}}}).id;
    EXPECT_FALSE(nrbf::WriteGraph(dangling).ok());
    // An empty graph has no root object to write.
    EXPECT_FALSE(nrbf::WriteGraph(nrbf::Graph{}).ok());
}

}  // namespace
}  // namespace vh
