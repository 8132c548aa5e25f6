/*
 * Turns a byte stream into a graph in one forward pass, then checks that the references in it
 * resolve. The header names the root id, and a loop then takes records until the message end.
 * Class and array readers call back into ReadRecord for nested values, and Store files each
 * finished object in one flat map, whatever its nesting, handing back only a reference. Libraries
 * and class layouts are remembered by id because later records name them by number. A step that
 * fails leaves its reason in error_ and returns false, which its callers pass straight up.
 */
#include "engine/storage/nrbf/graph_reader.hpp"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/nrbf/byte_reader.hpp"
#include "engine/storage/nrbf/primitive_codec.hpp"

namespace vh::nrbf {
namespace {

// Deeper nesting than this is no file we could have written; it would only eat the stack.
constexpr int kMaxObjectDepth = 64;
// Null runs are the one record that stands for many items: together they may stand for
// one item per byte of the stream plus this many, like nulls written one record each.
constexpr int64_t kNullRunAllowance = 1024;
// The element buffers of a stream (class members, member values, array items) may take this
// many bytes per byte of it, plus the allowance. What .NET writes takes at most about 76 (a
// class layout of one-byte names without types, 104 bytes a member, then a value a member);
// the rest of the graph (objects, strings) takes under 30 per byte.
constexpr size_t kElementBytesPerByte = 80;
// With both limits, a stream of 1,000 bytes may charge 80,000 + 49,152 = 129,152 bytes of element
// buffers.
constexpr size_t kElementAllowance = size_t{48} << 10;

// Always gives two digits, high half first: 0x1F splits into 1 and 15 and prints as 0x1F, and 5
// prints as 0x05.
std::string Hex(uint8_t code) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string("0x") + kDigits[code >> 4] + kDigits[code & 0xF];
}

// Good for one stream: the position, the budgets and the id tables only move forward, and Read
// moves the graph out at the end.
class GraphReader {
  public:
    GraphReader(std::span<const uint8_t> bytes, const KnownMemberType& known)
        : in_(bytes),
          known_(known),
          nullRunBudget_(static_cast<int64_t>(bytes.size()) + kNullRunAllowance),
          elementBudget_(kElementBytesPerByte * bytes.size() + kElementAllowance) {}

    Result<Graph> Read() {
        // The order matters: references may point forward, so they can be checked only after the
        // last record has been stored.
        if (!ReadHeader() || !ReadTopLevelRecords() || !CheckReferences()) {
            return Result<Graph>::Failure(error_);
        }
        return Result<Graph>::Success(std::move(graph_));
    }

  private:
    // The offset is where the reader stands after the last successful read. A bad type byte at
    // offset 40 is therefore reported at byte 41, while a number cut short is reported at its own
    // start, because a failed Read does not advance.
    bool Fail(std::string_view what) {
        error_ = "at byte " + std::to_string(in_.offset()) + ": " + std::string(what);
        return false;
    }
    bool Truncated() { return Fail("the stream ends early"); }

    template <class T>
    bool Take(T& out) {
        return in_.Read(out) || Truncated();
    }
    bool TakeString(std::string& out) {
        return in_.ReadLengthPrefixedString(out) || Fail("bad or truncated string");
    }
    // Callers cast the count to size_t, where -1 would turn into a huge number, so negative values
    // have to stop here.
    bool TakeCount(int32_t& count, std::string_view what) {
        if (!Take(count)) return false;
        if (count < 0) return Fail(std::string(what) + " is negative");
        return true;
    }

    bool ReadHeader() {
        uint8_t code = 0;
        int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
        if (!Take(code)) return false;
        if (code != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
            return Fail("not a serialization stream (no header record)");
        }
        if (!Take(rootId) || !Take(headerId) || !Take(major) || !Take(minor)) return false;
        if (major != 1 || minor != 0) return Fail("unsupported format version");
        // Nothing is known about this id yet, as the root object comes later; CheckReferences
        // looks it up at the end.
        graph_.rootId = rootId;
        return true;
    }

    bool ReadTopLevelRecords() {
        for (;;) {
            uint8_t code = 0;
            if (!in_.Read(code)) return Fail("the stream ends before its message end record");
            switch (static_cast<RecordType>(code)) {
                case RecordType::MessageEnd:
                    return true;  // anything after it is not ours
                case RecordType::BinaryLibrary:
                    if (!ReadLibrary()) return false;
                    break;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembers:
                case RecordType::ClassWithMembers:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::BinaryObjectString:
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString: {
                    // The value is dropped because it is only a reference: ReadRecord has already
                    // stored the object itself in the graph under its id. Nulls, references and
                    // single primitives are refused at this level, since they would leave nothing
                    // behind.
                    Value ignored;
                    if (!ReadRecord(code, ignored, 0)) return false;
                    break;
                }
                default:
                    return Fail("unexpected record " + Hex(code) + " between objects");
            }
        }
    }

    bool ReadLibrary() {
        int32_t id = 0;
        std::string name;
        if (!Take(id) || !TakeString(name)) return false;
        // emplace keeps the first entry when the id is taken, and that counts as an error rather
        // than a redefinition.
        if (!libraries_.emplace(id, std::move(name)).second) {
            return Fail("library id " + std::to_string(id) + " is defined twice");
        }
        return true;
    }

    // The library record must already have been read; unlike object references, library ids cannot
    // point forward.
    bool TakeLibrary(std::string& name) {
        int32_t id = 0;
        if (!Take(id)) return false;
        auto it = libraries_.find(id);
        if (it == libraries_.end()) return Fail("unknown library id " + std::to_string(id));
        name = it->second;
        return true;
    }

    // A value that is written as a record (members that are not primitives, array items).
    bool ReadValue(Value& out, int depth) {
        // Library records may stand in front of the value. They are taken in a loop, so a long row
        // of them costs no stack depth.
        for (;;) {
            uint8_t code = 0;
            if (!Take(code)) return false;
            if (code != static_cast<uint8_t>(RecordType::BinaryLibrary)) {
                return ReadRecord(code, out, depth);
            }
            if (!ReadLibrary()) return false;
        }
    }

    // The centre of the recursion: a class or array read here comes back through ReadValue or
    // ReadItems with depth + 1 for each value it contains. Objects end up in the graph with out
    // holding their reference, while primitives and nulls go into out directly.
    bool ReadRecord(uint8_t code, Value& out, int depth) {
        // Depth 64 is still read and 65 is refused, before any more of the nested record is taken.
        if (depth > kMaxObjectDepth) return Fail("objects are nested too deeply");
        switch (static_cast<RecordType>(code)) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadClass(static_cast<RecordType>(code), out, depth);
            case RecordType::BinaryObjectString: {
                int32_t id = 0;
                std::string text;
                if (!Take(id) || !TakeString(text)) return false;
                return Store(id, StringObject{std::move(text)}, out);
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray(out, depth);
            case RecordType::ArraySinglePrimitive:
                return ReadPrimitiveArray(out);
            case RecordType::ArraySingleObject:
                return ReadSingleArray({BinaryType::Object, PrimitiveType::Int32, {}, {}}, out,
                                       depth);
            case RecordType::ArraySingleString:
                return ReadSingleArray(TypeInfo::String(), out, depth);
            case RecordType::MemberPrimitiveTyped: {
                uint8_t type = 0;
                if (!Take(type)) return false;
                if (!IsValuePrimitiveType(type)) return Fail("bad primitive type " + Hex(type));
                Primitive value;
                if (!ReadPrimitive(in_, static_cast<PrimitiveType>(type), value)) {
                    return Fail("bad or truncated primitive value");
                }
                out = std::move(value);
                return true;
            }
            case RecordType::MemberReference: {
                int32_t id = 0;
                if (!Take(id)) return false;
                out = ObjectRef{id};  // may point forward; checked once the stream is read
                return true;
            }
            case RecordType::ObjectNull:
                out = Null{};
                return true;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple:
                // ReadItems handles null runs itself before it calls here. A member has room for
                // exactly one value, so a run has no meaning for it.
                return Fail("a null run outside an array");
            default:
                return Fail("unexpected record " + Hex(code) + " where a value belongs");
        }
    }

    // Called once an object's contents are complete, so nested objects enter the map before the
    // one that contains them. An id that is already present fails and leaves the earlier object as
    // it was.
    bool Store(int32_t id, Object object, Value& out) {
        if (!graph_.objects.emplace(id, std::move(object)).second) {
            return Fail("object id " + std::to_string(id) + " is used twice");
        }
        out = ObjectRef{id};
        return true;
    }

    bool ReadClass(RecordType type, Value& out, int depth) {
        int32_t id = 0;
        std::shared_ptr<const ClassLayout> layout;
        if (type == RecordType::ClassWithId) {
            int32_t metadataId = 0;
            if (!Take(id) || !Take(metadataId)) return false;
            // A short class record carries only the id of an earlier full record and shares its
            // layout, including the valueType flag set when that record was read. An id with no
            // full record before it is an error.
            auto it = layouts_.find(metadataId);
            if (it == layouts_.end()) {
                return Fail("class record refers to unknown class " + std::to_string(metadataId));
            }
            layout = it->second;
        } else {
            auto read = std::make_shared<ClassLayout>();
            if (!ReadClassLayout(type, *read, id)) return false;
            // Only value types are written inside another object.
            read->valueType = depth > 0;
            layout = read;
            // Registered before the member values are read, because a value nested in this very
            // object may already refer to the layout. With an id that is used twice this replaces
            // the entry, but Store then refuses the second object.
            layouts_[id] = layout;
        }
        ClassObject object{layout, {}};
        if (!ReadMemberValues(*layout, object.values, depth)) return false;
        return Store(id, std::move(object), out);
    }

    // The fields come in a fixed order: id, name, member count, all names, then for typed records
    // all type bytes and all type details, and last the library id. Reading them in another order
    // would misread everything that follows.
    bool ReadClassLayout(RecordType type, ClassLayout& layout, int32_t& id) {
        int32_t memberCount = 0;
        if (!Take(id) || !TakeString(layout.name) || !TakeCount(memberCount, "member count")) {
            return false;
        }
        // Each name takes at least its length byte, so a count above the bytes left cannot be met.
        // With 10 bytes left, a count of 11 fails before anything is allocated.
        if (static_cast<size_t>(memberCount) > in_.remaining()) return Truncated();
        if (!Reserve(layout.members, static_cast<size_t>(memberCount))) return false;
        while (layout.members.size() < static_cast<size_t>(memberCount)) {
            // MakeRoom comes first so that emplace_back finds spare capacity and never grows the
            // buffer without its being charged.
            if (!MakeRoom(layout.members, 1) || !TakeString(layout.members.emplace_back().name))
                return false;
        }
        const bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                           type == RecordType::ClassWithMembersAndTypes;
        if (typed) {
            for (Member& member : layout.members) {
                uint8_t kind = 0;
                if (!Take(kind)) return false;
                if (kind > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
                    return Fail("bad member type " + Hex(kind));
                }
                member.type.kind = static_cast<BinaryType>(kind);
            }
            // This needs a second pass, because the details start only after the type bytes of all
            // members.
            for (Member& member : layout.members) {
                if (!ReadTypeDetails(member.type)) return false;
            }
        } else if (known_) {
            // A member that the lookup does not know keeps the default kind, Object, which makes
            // ReadMemberValues expect a full record for it.
            for (Member& member : layout.members) {
                if (auto known = known_(layout.name, member.name)) member.type = std::move(*known);
            }
        }
        const bool hasLibrary =
            type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes;
        return !hasLibrary || TakeLibrary(layout.library);
    }

    // The extra information that follows a member's or array item's type byte.
    bool ReadTypeDetails(TypeInfo& type) {
        // Only these four kinds have details in the stream. For the others nothing is read, so the
        // next byte already belongs to the next member or to whatever follows the types.
        switch (type.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                uint8_t primitive = 0;
                if (!Take(primitive)) return false;
                if (!IsValuePrimitiveType(primitive)) {
                    return Fail("bad primitive type " + Hex(primitive));
                }
                type.primitive = static_cast<PrimitiveType>(primitive);
                return true;
            }
            case BinaryType::SystemClass:
                return TakeString(type.className);
            case BinaryType::Class:
                return TakeString(type.className) && TakeLibrary(type.library);
            default:
                return true;
        }
    }

    bool ReadMemberValues(const ClassLayout& layout, std::vector<Value>& values, int depth) {
        // Every value takes at least one byte: a layout cannot make more of them than that.
        if (layout.members.size() > in_.remaining()) return Truncated();
        if (!Reserve(values, layout.members.size())) return false;
        for (const Member& member : layout.members) {
            if (!MakeRoom(values, 1)) return false;
            // The reference stays valid during the nested read: nested objects fill vectors of
            // their own, and this one grows again only in the next round.
            Value& value = values.emplace_back();
            // A primitive member is stored as its bare bytes with no record code, so its declared
            // type alone decides how many bytes are taken.
            if (member.type.kind == BinaryType::Primitive) {
                if (!TakePrimitive(member.type.primitive, value)) return false;
            } else if (!ReadValue(value, depth + 1)) {
                return false;
            }
        }
        return true;
    }

    // Room for `count` elements (members, values, items), one byte of the stream each at
    // least, allocated before they are read: as many as the bytes ahead that no enclosing
    // object or array was given already. So nesting cannot multiply what is allocated
    // ahead; a nested one grows as it is read instead (MakeRoom).
    template <class T>
    bool Reserve(std::vector<T>& elements, size_t count) {
        // Take a stream of 100 bytes. At offset 20 an array asks for 50 elements, is granted 50
        // and claims bytes up to 70. A nested array at offset 30 then asks for 40, but only 70 to
        // 100 is unclaimed, so it gets 30. The next one inside gets 0 and relies on MakeRoom.
        const size_t from = std::max(claimedUntil_, in_.offset());
        const size_t granted = std::min(count, in_.offset() + in_.remaining() - from);
        claimedUntil_ = from + granted;
        // Charged before the allocation, so a refused request never reaches the allocator. A grant
        // below the count is no failure.
        if (!Charge(granted * sizeof(T))) return false;
        elements.reserve(granted);
        return true;
    }
    // Room for `more` elements beyond what the vector holds, grown by doubling.
    template <class T>
    bool MakeRoom(std::vector<T>& elements, size_t more) {
        const size_t needed = elements.size() + more;
        if (needed <= elements.capacity()) return true;
        // With 4 elements in a capacity of 4, one more gives max(5, 8) = 8, whereas a null run of
        // 20 gives max(24, 8) = 24. Doubling keeps the sum of all the buffers charged for one
        // vector proportional to its final size.
        const size_t grown = std::max(needed, elements.capacity() * 2);
        // The whole new buffer is charged, not just the difference, because the old and new ones
        // exist together while the elements are moved.
        if (!Charge(grown * sizeof(T))) return false;
        elements.reserve(grown);
        return true;
    }
    // Every element buffer ever allocated counts, the ones given up included, so the
    // buffers alive at any moment never take more than the budget.
    bool Charge(size_t bytes) {
        // The sum is never lowered when a buffer is freed. Each single charge is bounded by the
        // stream size or by a count already checked, and the first one over the budget ends the
        // read.
        charged_ += bytes;
        if (charged_ <= elementBudget_) return true;
        return Fail("more members and items than a stream of this size can hold");
    }

    // No type byte is read here: the caller has it from the class layout or the array header.
    bool TakePrimitive(PrimitiveType type, Value& out) {
        Primitive value;
        if (!ReadPrimitive(in_, type, value)) return Fail("bad or truncated primitive value");
        out = std::move(value);
        return true;
    }

    bool ReadBinaryArray(Value& out, int depth) {
        int32_t id = 0, rank = 0, length = 0;
        uint8_t arrayType = 0, kind = 0;
        if (!Take(id) || !Take(arrayType) || !Take(rank)) return false;
        if (arrayType > static_cast<uint8_t>(BinaryArrayType::RectangularOffset)) {
            return Fail("bad array type " + Hex(arrayType));
        }
        // With rank 1 there is exactly one length and at most one lower bound, which is all that
        // the code below reads. A higher rank would have one of each per dimension.
        if (rank != 1) return Fail("arrays of rank " + std::to_string(rank) + " not supported");
        if (!TakeCount(length, "array length")) return false;
        ArrayObject array;
        const auto offsetType = static_cast<BinaryArrayType>(arrayType);
        if (offsetType == BinaryArrayType::SingleOffset ||
            offsetType == BinaryArrayType::JaggedOffset ||
            offsetType == BinaryArrayType::RectangularOffset) {
            // The lower bound is in the stream only for the three offset kinds; for the others it
            // stays 0 and the item type follows the length directly.
            if (!Take(array.lowerBound)) return false;
        }
        if (!Take(kind)) return false;
        if (kind > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
            return Fail("bad array item type " + Hex(kind));
        }
        array.item.kind = static_cast<BinaryType>(kind);
        if (!ReadTypeDetails(array.item) || !ReadItems(array, length, depth)) return false;
        return Store(id, std::move(array), out);
    }

    bool ReadPrimitiveArray(Value& out) {
        int32_t id = 0, length = 0;
        uint8_t type = 0;
        if (!Take(id) || !TakeCount(length, "array length") || !Take(type)) return false;
        if (!IsValuePrimitiveType(type)) return Fail("bad primitive type " + Hex(type));
        ArrayObject array{TypeInfo::Of(static_cast<PrimitiveType>(type)), 0, {}};
        // The depth does not matter here, since primitive items are read without recursion.
        if (!ReadItems(array, length, 0)) return false;
        return Store(id, std::move(array), out);
    }

    bool ReadSingleArray(TypeInfo item, Value& out, int depth) {
        int32_t id = 0, length = 0;
        if (!Take(id) || !TakeCount(length, "array length")) return false;
        // The record code has already told the item type, so the stream holds no type byte between
        // the length and the items.
        ArrayObject array{std::move(item), 0, {}};
        if (!ReadItems(array, length, depth)) return false;
        return Store(id, std::move(array), out);
    }

    bool ReadItems(ArrayObject& array, int32_t length, int depth) {
        const auto count = static_cast<size_t>(length);
        if (array.item.kind == BinaryType::Primitive) {
            // Every primitive takes at least one byte.
            if (count > in_.remaining()) return Truncated();
            if (!Reserve(array.items, count)) return false;
            // A failed read can leave a half-made last item, but the array is a local of the
            // caller and is dropped with the failure.
            while (array.items.size() < count) {
                if (!MakeRoom(array.items, 1) ||
                    !TakePrimitive(array.item.primitive, array.items.emplace_back()))
                    return false;
            }
            return true;
        }
        // The count is not compared with the bytes left, because one null run of a few bytes can
        // stand for many items. Reserve grants only what the remaining bytes can back, and the
        // rest grows as items arrive.
        if (!Reserve(array.items, count)) return false;
        while (array.items.size() < count) {
            uint8_t code = 0;
            if (!Take(code)) return false;
            int64_t nulls = 0;
            if (code == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)) {
                uint8_t run = 0;
                if (!Take(run)) return false;
                nulls = run;
            } else if (code == static_cast<uint8_t>(RecordType::ObjectNullMultiple)) {
                int32_t run = 0;
                if (!Take(run)) return false;
                nulls = run;
            } else if (code == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
                if (!ReadLibrary()) return false;
                // A library record adds no item, so the loop goes round again with the same number
                // still to read.
                continue;
            } else {
                Value item;
                // The item is read into a local first and moved in afterwards. The nested read
                // gets depth + 1, which is what bounds arrays within arrays.
                if (!ReadRecord(code, item, depth + 1) || !MakeRoom(array.items, 1)) return false;
                array.items.push_back(std::move(item));
                continue;
            }
            // In an array of 10 that holds 7 items, a run of 3 fits and a run of 4 fails. Runs of
            // zero or less are refused too, so the casts below see only positive numbers.
            if (nulls < 1 || nulls > static_cast<int64_t>(count - array.items.size())) {
                return Fail("null run of " + std::to_string(nulls) + " does not fit the array");
            }
            // The budget is shared by all arrays of the stream: 100 bytes allow 1,124 nulls from
            // runs in total. Without it, many arrays could each claim a huge run for a handful of
            // bytes.
            nullRunBudget_ -= nulls;
            if (nullRunBudget_ < 0) return Fail("more null items than such a stream can hold");
            if (!MakeRoom(array.items, static_cast<size_t>(nulls))) return false;
            array.items.resize(array.items.size() + static_cast<size_t>(nulls), Null{});
        }
        return true;
    }

    bool CheckReference(const Value& value) {
        const auto* ref = std::get_if<ObjectRef>(&value);
        if (!ref || graph_.objects.count(ref->id) != 0) return true;
        // Sets the message directly instead of through Fail, since by now the reader's offset says
        // nothing about where the reference was.
        error_ = "reference to object " + std::to_string(ref->id) + ", which is not in the file";
        return false;
    }

    // Only classes and arrays hold values that can be references; strings are skipped. Because the
    // map is flat, one pass over it also covers nested objects, with no recursion even when the
    // graph has cycles.
    bool CheckReferences() {
        for (const auto& [id, object] : graph_.objects) {
            const std::vector<Value>* values = nullptr;
            if (const auto* classObject = std::get_if<ClassObject>(&object)) {
                values = &classObject->values;
            } else if (const auto* array = std::get_if<ArrayObject>(&object)) {
                values = &array->items;
            }
            if (!values) continue;
            for (const Value& value : *values) {
                if (!CheckReference(value)) return false;
            }
        }
        // The root may be an object of any kind, but it has to be there.
        if (graph_.Root() == nullptr) {
            error_ = "the root object " + std::to_string(graph_.rootId) + " is not in the file";
            return false;
        }
        return true;
    }

    ByteReader in_;
    // Held by reference, so the function must live as long as the reader. ReadGraph creates and
    // uses the reader in a single expression, which also covers a temporary default argument.
    const KnownMemberType& known_;
    Graph graph_;
    std::map<int32_t, std::string> libraries_;
    std::map<int32_t, std::shared_ptr<const ClassLayout>> layouts_;  // by defining record id
    // What null runs may still add, counted down across the whole stream.
    int64_t nullRunBudget_;
    size_t claimedUntil_ = 0;  // stream offset up to which bytes back values allocated ahead
    size_t charged_ = 0;       // bytes of element buffers allocated so far
    size_t elementBudget_;
    std::string error_;
};

}  // namespace

Result<Graph> ReadGraph(std::span<const uint8_t> bytes, const KnownMemberType& known) {
    try {
        // The reader and its tables are gone when this returns; the graph keeps the layouts alive
        // through shared pointers.
        return GraphReader(bytes, known).Read();
    } catch (const std::exception& e) {
        // Only allocation can throw here; report it like any other unreadable stream.
        return Result<Graph>::Failure(std::string("cannot read the stream: ") + e.what());
    }
}

}  // namespace vh::nrbf
