/*
 * Converts level and item records to and from an object graph, which the nrbf code turns into
 * bytes and back. Each Encode function gives EncodeRecordArray a layout and a lambda that lists a
 * record's member values; each Decode function gives DecodeRecordArray the same layout and a
 * lambda that fills a record from an object. Inner readers report trouble as false plus an error
 * text, which DecodeRecordArray turns into a failed Result for the whole file.
 */
#include "engine/storage/save_records.hpp"

#include <memory>

#include "engine/storage/nrbf/graph.hpp"
#include "engine/storage/nrbf/graph_reader.hpp"
#include "engine/storage/nrbf/graph_writer.hpp"

namespace vh {
namespace {

constexpr std::string_view kLevelSaveClass = "LevelSave";
constexpr std::string_view kItemSaveClass = "ItemSave";

// Other builds may put the class in a namespace or nest it in another class.
bool IsClassNamed(std::string_view fullName, std::string_view name) {
    if (fullName.size() < name.size() || !fullName.ends_with(name)) return false;
    if (fullName.size() == name.size()) return true;
    // The character just before the match: in "Game.LevelSave" it is at 14 - 9 - 1 = 4, the '.',
    // so the name matches. In "MyLevelSave" it is the 'y', and a class that merely ends the same
    // way is refused. '+' is how .NET separates a nested class from its outer one.
    const char separator = fullName[fullName.size() - name.size() - 1];
    return separator == '.' || separator == '+';
}

// The array becomes an object of its own in the graph; the value returned is what the owning
// record stores as its member.
nrbf::Value BoolArray(nrbf::Graph& graph, const std::vector<bool>& flags) {
    nrbf::ArrayObject array{nrbf::TypeInfo::Of(nrbf::PrimitiveType::Boolean), 0, {}};
    array.items.reserve(flags.size());
    for (bool flag : flags) array.items.emplace_back(nrbf::Primitive(flag));
    return graph.Add(std::move(array));
}

// Writes `records` as the root array of objects of one class, each turned into its member
// values by `valuesOf`.
template <class Record, class ValuesOf>
nrbf::Result<std::vector<uint8_t>> EncodeRecordArray(std::span<const Record> records,
                                                     const nrbf::ClassLayout& layout,
                                                     ValuesOf valuesOf) {
    // One layout is shared by all the record objects instead of being copied into each.
    auto shared = std::make_shared<const nrbf::ClassLayout>(layout);
    nrbf::Graph graph;
    nrbf::ArrayObject root{nrbf::TypeInfo::ClassNamed(layout.name, layout.library), 0, {}};
    root.items.reserve(records.size());
    for (const Record& record : records) {
        // `valuesOf` may add objects of its own (a coin array, a name) to the graph, so these come
        // before the record that uses them.
        nrbf::ClassObject object{shared, valuesOf(graph, record)};
        root.items.emplace_back(graph.Add(std::move(object)));
    }
    // The root is added last, when its items are complete, so its id is known only here.
    graph.rootId = graph.Add(std::move(root)).id;
    return nrbf::WriteGraph(graph);
}

nrbf::ClassLayout LevelSaveLayout() {
    using nrbf::PrimitiveType;
    using nrbf::TypeInfo;
    // The values listed in EncodeLevelSaves follow this order, with no names to match them by: a
    // member added, removed or moved here needs the same change there. The names are also what
    // DecodeLevelSaves looks up.
    return {std::string(kLevelSaveClass),
            std::string(kSaveLibraryName),
            {{"levelMinTries", TypeInfo::Of(PrimitiveType::Int32)},
             {"levelHighScore", TypeInfo::Of(PrimitiveType::Int32)},
             {"completed", TypeInfo::Of(PrimitiveType::Boolean)},
             {"coinsInfo", TypeInfo::ArrayOf(PrimitiveType::Boolean)}},
            /*valueType=*/true};
}

nrbf::ClassLayout ItemSaveLayout() {
    // Same order as the values in EncodeItemSaves.
    return {std::string(kItemSaveClass),
            std::string(kSaveLibraryName),
            {{"itemName", nrbf::TypeInfo::String()},
             {"bought", nrbf::TypeInfo::Of(nrbf::PrimitiveType::Boolean)}},
            /*valueType=*/false};
}

// Files written without member types name the members only; their types are the record's.
nrbf::KnownMemberType MemberTypesOf(const nrbf::ClassLayout& layout) {
    // Captures a copy of the layout, so the function returned does not depend on how long the
    // argument lives.
    return [layout](std::string_view className,
                    std::string_view member) -> std::optional<nrbf::TypeInfo> {
        // No type is given for members of other classes, even when they share a name with one of
        // ours.
        if (!IsClassNamed(className, layout.name)) return std::nullopt;
        for (const nrbf::Member& known : layout.members)
            if (known.name == member) return known.type;
        return std::nullopt;
    };
}

// Reads a root array of objects of one class; `decode` maps one object to a record and
// fills `error` when it cannot. Null elements give default records.
template <class Record, class Decode>
nrbf::Result<std::vector<Record>> DecodeRecordArray(std::span<const uint8_t> bytes,
                                                    const nrbf::ClassLayout& layout,
                                                    Decode decode) {
    using Out = nrbf::Result<std::vector<Record>>;
    const std::string_view className = layout.name;
    auto read = nrbf::ReadGraph(bytes, MemberTypesOf(layout));
    if (!read.ok()) return Out::Failure(read.error());
    const nrbf::Graph& graph = read.value();
    const std::string expected = "the file's root is not an array of " + std::string(className);

    const auto* root = std::get_if<nrbf::ArrayObject>(graph.Root());
    if (!root) return Out::Failure(expected);
    const nrbf::TypeInfo& item = root->item;
    const bool namedItems =
        item.kind == nrbf::BinaryType::Class || item.kind == nrbf::BinaryType::SystemClass;
    // An array with a declared class must name ours. An array of plain Object names no class, so
    // it passes here and its elements are checked one by one below; arrays of strings or
    // primitives are refused.
    if (namedItems ? !IsClassNamed(item.className, className)
                   : item.kind != nrbf::BinaryType::Object) {
        return Out::Failure(expected);
    }

    // Made at full size with default records, so that a null element keeps its place: {A, null, C}
    // gives three records, with the defaults at index 1.
    std::vector<Record> records(root->items.size());
    std::string error;
    for (size_t i = 0; i < records.size(); ++i) {
        const nrbf::Value& element = root->items[i];
        if (std::holds_alternative<nrbf::Null>(element)) continue;
        const auto* object = graph.Resolve<nrbf::ClassObject>(element);
        // Checked for each element, because the array's declared type does not settle it: an array
        // of Object can hold anything.
        if (!object || !IsClassNamed(object->layout->name, className)) {
            return Out::Failure(expected + " (element " + std::to_string(i) + ")");
        }
        // One bad record fails the whole file, with an error such as "LevelSave 3: member
        // completed has an unexpected type".
        if (!decode(graph, *object, records[i], error)) {
            return Out::Failure(std::string(className) + " " + std::to_string(i) + ": " + error);
        }
    }
    return Out::Success(std::move(records));
}

// Copies a primitive member into `out` when the object has it; a member of another type
// is an error rather than a silent default.
template <class T>
bool ReadPrimitiveMember(const nrbf::ClassObject& object, std::string_view name, T& out,
                         std::string& error) {
    const nrbf::Value* value = object.Find(name);
    // Success with `out` untouched, so the record's default stands.
    if (!value) return true;
    const auto* primitive = std::get_if<nrbf::Primitive>(value);
    // T must be exactly the type stored: nothing is converted, so a number of another width is an
    // error too.
    const T* typed = primitive ? std::get_if<T>(primitive) : nullptr;
    if (!typed) {
        error = "member " + std::string(name) + " has an unexpected type";
        return false;
    }
    out = *typed;
    return true;
}

bool ReadBoolArrayMember(const nrbf::Graph& graph, const nrbf::ClassObject& object,
                         std::string_view name, std::optional<std::vector<bool>>& out,
                         std::string& error) {
    const nrbf::Value* value = object.Find(name);
    if (!value || std::holds_alternative<nrbf::Null>(*value)) return true;
    const auto* array = graph.Resolve<nrbf::ArrayObject>(*value);
    // Set ahead for both failing returns below and cleared once every item has passed.
    error = "member " + std::string(name) + " is not an array of Boolean";
    if (!array || array->item.kind != nrbf::BinaryType::Primitive ||
        array->item.primitive != nrbf::PrimitiveType::Boolean) {
        return false;
    }
    // Gathered aside, so `out` changes only when the whole array is good.
    std::vector<bool> flags;
    flags.reserve(array->items.size());
    for (const nrbf::Value& item : array->items) {
        const auto* primitive = std::get_if<nrbf::Primitive>(&item);
        const bool* flag = primitive ? std::get_if<bool>(primitive) : nullptr;
        // The declared item type was checked above, but each item is a variant of its own and is
        // checked as well.
        if (!flag) return false;
        flags.push_back(*flag);
    }
    error.clear();
    out = std::move(flags);
    return true;
}

bool ReadStringMember(const nrbf::Graph& graph, const nrbf::ClassObject& object,
                      std::string_view name, std::optional<std::string>& out, std::string& error) {
    const nrbf::Value* value = object.Find(name);
    if (!value || std::holds_alternative<nrbf::Null>(*value)) return true;
    // Strings are objects in the graph, so they are resolved like arrays, whereas a primitive sits
    // in the member's value itself.
    const auto* text = graph.Resolve<nrbf::StringObject>(*value);
    if (!text) {
        error = "member " + std::string(name) + " is not a string";
        return false;
    }
    out = text->text;
    return true;
}

}  // namespace

nrbf::Result<std::vector<uint8_t>> EncodeLevelSaves(std::span<const LevelSaveRecord> records) {
    return EncodeRecordArray(
        records, LevelSaveLayout(), [](nrbf::Graph& graph, const LevelSaveRecord& record) {
            // Absent coins are written as Null, not as an empty array. ReadBoolArrayMember leaves
            // Null as none, so the two cases stay apart when the file is read back.
            nrbf::Value coins =
                record.coinsInfo ? BoolArray(graph, *record.coinsInfo) : nrbf::Value(nrbf::Null{});
            return std::vector<nrbf::Value>{nrbf::Primitive(record.levelMinTries),
                                            nrbf::Primitive(record.levelHighScore),
                                            nrbf::Primitive(record.completed), coins};
        });
}

nrbf::Result<std::vector<LevelSaveRecord>> DecodeLevelSaves(std::span<const uint8_t> bytes) {
    return DecodeRecordArray<LevelSaveRecord>(
        bytes, LevelSaveLayout(),
        [](const nrbf::Graph& graph, const nrbf::ClassObject& object, LevelSaveRecord& record,
           std::string& error) {
            // Stops at the first member that fails, so `error` tells of that one. The half-filled
            // record is never seen, since DecodeRecordArray then returns no records.
            return ReadPrimitiveMember(object, "levelMinTries", record.levelMinTries, error) &&
                   ReadPrimitiveMember(object, "levelHighScore", record.levelHighScore, error) &&
                   ReadPrimitiveMember(object, "completed", record.completed, error) &&
                   ReadBoolArrayMember(graph, object, "coinsInfo", record.coinsInfo, error);
        });
}

nrbf::Result<std::vector<uint8_t>> EncodeItemSaves(std::span<const ItemSaveRecord> records) {
    return EncodeRecordArray(
        records, ItemSaveLayout(), [](nrbf::Graph& graph, const ItemSaveRecord& record) {
            // Every name is its own string object, as each record's name is in the game.
            nrbf::Value name = record.itemName
                                   ? nrbf::Value(graph.Add(nrbf::StringObject{*record.itemName}))
                                   : nrbf::Value(nrbf::Null{});
            return std::vector<nrbf::Value>{name, nrbf::Primitive(record.bought)};
        });
}

nrbf::Result<std::vector<ItemSaveRecord>> DecodeItemSaves(std::span<const uint8_t> bytes) {
    return DecodeRecordArray<ItemSaveRecord>(
        bytes, ItemSaveLayout(),
        [](const nrbf::Graph& graph, const nrbf::ClassObject& object, ItemSaveRecord& record,
           std::string& error) {
            // An absent or Null name stays none, which differs from an empty string; an absent
            // "bought" reads as false.
            return ReadStringMember(graph, object, "itemName", record.itemName, error) &&
                   ReadPrimitiveMember(object, "bought", record.bought, error);
        });
}

}  // namespace vh
