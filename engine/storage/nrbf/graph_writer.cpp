/*
 * Writes a graph as a stream of records, starting from the root and working through a queue of
 * objects. Writing a value either puts it in place (primitives, nulls, value types, the first use
 * of a string) or writes a reference and queues the target the first time it is asked for. Objects
 * that the root does not reach are therefore left out. Ids in the stream are new numbers from one
 * counter shared with libraries and value types, so the order of the id requests determines the
 * output.
 */
#include "engine/storage/nrbf/graph_writer.hpp"

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/storage/nrbf/byte_writer.hpp"
#include "engine/storage/nrbf/primitive_codec.hpp"

namespace vh::nrbf {
namespace {

constexpr int kMaxValueDepth = 64;  // value types nested in value types; deeper means a cycle

// Good for one Write. The graph is borrowed and must stay unchanged meanwhile, because class
// records keep pointers to its layouts.
class GraphWriter {
  public:
    explicit GraphWriter(const Graph& graph) : graph_(graph) {}

    Result<std::vector<uint8_t>> Write() {
        if (graph_.Root() == nullptr) return Failed("the root object is missing");
        // As the first request this takes id 1 and puts the root at the head of the queue, so its
        // id is known before the header is written.
        const int32_t rootId = Schedule(graph_.rootId);
        WriteCode(RecordType::SerializedStreamHeader);
        out_.Write(rootId);
        out_.Write(int32_t{-1});  // no header objects
        out_.Write(int32_t{1});
        out_.Write(int32_t{0});
        // Writing one object can add others to the queue, so the loop ends only when no new object
        // turns up. Using a queue instead of recursion keeps long chains of references off the
        // stack.
        while (!queue_.empty()) {
            const int32_t graphId = queue_.front();
            queue_.pop_front();
            if (!WriteQueued(graphId)) return Failed(error_);
        }
        WriteCode(RecordType::MessageEnd);
        return Result<std::vector<uint8_t>>::Success(out_.Take());
    }

  private:
    static Result<std::vector<uint8_t>> Failed(std::string error) {
        return Result<std::vector<uint8_t>>::Failure(std::move(error));
    }
    bool Fail(std::string error) {
        error_ = std::move(error);
        return false;
    }
    void WriteCode(RecordType type) { out_.Write(static_cast<uint8_t>(type)); }

    // The formatter's id counter: every request takes a number, also for objects that
    // already have one (which leaves gaps), except a repeat of the very last request.
    int32_t ObjectId(int32_t graphId, bool& isNew) {
        if (previous_ == graphId) {
            isNew = false;
            return previousId_;
        }
        // The number is taken even if the object already has one. Requests for 7, 7, 9, 7 return
        // 1, 1, 2, 1: the second is a repeat and takes nothing, but the last uses up 3, so the
        // next new object gets 4.
        const auto [it, inserted] = ids_.emplace(graphId, nextId_++);
        isNew = inserted;
        previous_ = graphId;
        previousId_ = it->second;
        return it->second;
    }
    // Takes its number from the same counter but negates it: when the counter stands at 5, the id
    // is -5 and the next request gets 6.
    int32_t ValueTypeId() { return -(nextId_++); }

    int32_t Schedule(int32_t graphId) {
        bool isNew = false;
        const int32_t id = ObjectId(graphId, isNew);
        // Queued only on the first request, so an object is written once however many references
        // it has, and cycles come to an end.
        if (isNew) queue_.push_back(graphId);
        return id;
    }

    // 0 stands for the .NET core library, which has no record.
    int32_t LibraryId(const std::string& name) {
        if (name.empty()) return 0;
        auto it = libraryIds_.find(name);
        if (it != libraryIds_.end()) return it->second;
        const int32_t id = nextId_++;
        // Forgetting the last request means that asking for the same object again now takes a
        // number instead of counting as a repeat.
        previous_.reset();
        libraryIds_.emplace(name, id);
        // The first call for a name writes its record right here in the output; later calls return
        // the stored number and write nothing.
        WriteCode(RecordType::BinaryLibrary);
        out_.Write(id);
        out_.WriteLengthPrefixedString(name);
        return id;
    }

    bool WriteQueued(int32_t graphId) {
        // Both lookups succeed for anything queued: Write and WriteValue check that the object
        // exists before calling Schedule, and Schedule enters the id.
        const Object& object = *graph_.Find(graphId);
        const int32_t id = ids_.at(graphId);
        if (const auto* classObject = std::get_if<ClassObject>(&object)) {
            return WriteClass(*classObject, id, 0);
        }
        if (const auto* array = std::get_if<ArrayObject>(&object)) return WriteArray(*array, id);
        // Only a root that is itself a string gets here, as WriteValue writes other strings where
        // they are first used.
        WriteCode(RecordType::BinaryObjectString);
        out_.Write(id);
        out_.WriteLengthPrefixedString(std::get<StringObject>(object).text);
        return true;
    }

    // The formatter names a class's library, and those of its members' classes, before
    // the class record itself.
    void WriteLibrariesOf(const ClassObject& object) {
        LibraryId(object.layout->library);
        for (size_t i = 0; i < object.values.size(); ++i) {
            // The object actually held decides first, then the item type of an array. The declared
            // type counts only when neither is found, for instance when the member is null.
            if (const auto* member = graph_.Resolve<ClassObject>(object.values[i])) {
                if (member->layout) LibraryId(member->layout->library);
            } else if (const auto* array = graph_.Resolve<ArrayObject>(object.values[i])) {
                if (array->item.kind == BinaryType::Class) LibraryId(array->item.library);
            } else if (object.layout->members[i].type.kind == BinaryType::Class) {
                LibraryId(object.layout->members[i].type.library);
            }
        }
    }

    bool WriteClass(const ClassObject& object, int32_t id, int depth) {
        // Only value types add depth, since other objects are queued and start again at 0.
        if (depth > kMaxValueDepth) return Fail("value types nest too deeply (a cycle?)");
        // Checked before anything is written for this object, because the loops below index
        // members and values in parallel.
        if (!object.layout || object.layout->members.size() != object.values.size()) {
            return Fail("a class object whose values do not match its members");
        }
        const ClassLayout& layout = *object.layout;
        WriteLibrariesOf(object);
        auto known = classRecords_.find(layout.name);
        // The short record is used only if the members match in name, type and order. Otherwise a
        // full record is written and replaces the remembered one, so later short records point to
        // the newest layout.
        if (known != classRecords_.end() && known->second.layout->members == layout.members) {
            WriteCode(RecordType::ClassWithId);
            out_.Write(id);
            out_.Write(known->second.id);
        } else {
            WriteClassRecord(layout, id);
            // Remembered before the values are written, so a value of the same class nested in
            // this one can already use the short record.
            classRecords_.insert_or_assign(layout.name, ClassRecord{id, &layout});
        }
        for (size_t i = 0; i < object.values.size(); ++i) {
            if (!WriteValue(layout.members[i].type, object.values[i], depth)) {
                // Each level adds its own name as the failure passes up, giving a path such as
                // Outer.a: Inner.b: followed by the reason.
                return Fail(layout.name + "." + layout.members[i].name + ": " + error_);
            }
        }
        return true;
    }

    void WriteClassRecord(const ClassLayout& layout, int32_t id) {
        const bool system = layout.library.empty();
        WriteCode(system ? RecordType::SystemClassWithMembersAndTypes
                         : RecordType::ClassWithMembersAndTypes);
        out_.Write(id);
        out_.WriteLengthPrefixedString(layout.name);
        out_.Write(static_cast<int32_t>(layout.members.size()));
        for (const Member& member : layout.members) out_.WriteLengthPrefixedString(member.name);
        // The type bytes of all members come first and their details after them, which is why
        // there are two loops.
        for (const Member& member : layout.members) {
            out_.Write(static_cast<uint8_t>(member.type.kind));
        }
        for (const Member& member : layout.members) WriteTypeDetails(member.type);
        if (!system) out_.Write(LibraryId(layout.library));
    }

    void WriteTypeDetails(const TypeInfo& type) {
        switch (type.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                out_.Write(static_cast<uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                out_.WriteLengthPrefixedString(type.className);
                break;
            case BinaryType::Class:
                out_.WriteLengthPrefixedString(type.className);
                out_.Write(LibraryId(type.library));
                break;
            default:
                break;
        }
    }

    bool WritePrimitiveOfType(PrimitiveType type, const Value& value) {
        const auto* primitive = std::get_if<Primitive>(&value);
        // The value is not converted: an int64 in a member declared int32 fails. A reader knows
        // only the declared type, so a different width would shift everything after it.
        if (!primitive || PrimitiveTypeOf(*primitive) != type) {
            return Fail(std::string("expected a value of type ") + PrimitiveTypeName(type));
        }
        WritePrimitive(out_, *primitive);
        return true;
    }

    // A member's or array item's value, declared as `type`.
    bool WriteValue(const TypeInfo& type, const Value& value, int depth) {
        if (type.kind == BinaryType::Primitive) return WritePrimitiveOfType(type.primitive, value);
        if (std::holds_alternative<Null>(value)) {
            WriteCode(RecordType::ObjectNull);
            return true;
        }
        if (const auto* primitive = std::get_if<Primitive>(&value)) {
            // A member declared as Object says nothing about the primitive in it, so the type byte
            // goes in front of the value. Other declared kinds cannot hold one.
            if (type.kind != BinaryType::Object) return Fail("a primitive where an object belongs");
            WriteCode(RecordType::MemberPrimitiveTyped);
            out_.Write(static_cast<uint8_t>(PrimitiveTypeOf(*primitive)));
            WritePrimitive(out_, *primitive);
            return true;
        }
        const int32_t graphId = std::get<ObjectRef>(value).id;
        const Object* target = graph_.Find(graphId);
        if (!target) return Fail("reference to missing object " + std::to_string(graphId));
        if (const auto* text = std::get_if<StringObject>(target)) {
            // The first use of a string writes its text in place under a new id, and later uses
            // write only a reference to that id.
            bool isNew = false;
            const int32_t id = ObjectId(graphId, isNew);
            WriteCode(isNew ? RecordType::BinaryObjectString : RecordType::MemberReference);
            out_.Write(id);
            if (isNew) out_.WriteLengthPrefixedString(text->text);
            return true;
        }
        const auto* classObject = std::get_if<ClassObject>(target);
        if (classObject && classObject->layout && classObject->layout->valueType) {
            // A value type is written in full at every use with a fresh id, so one that is
            // referred to twice appears twice in the stream.
            return WriteClass(*classObject, ValueTypeId(), depth + 1);
        }
        // The reference may come before its target in the stream; Schedule makes sure the target
        // follows.
        WriteCode(RecordType::MemberReference);
        out_.Write(Schedule(graphId));
        return true;
    }

    bool WriteArray(const ArrayObject& array, int32_t id) {
        // Has to come before the array's own record, into which only the library's number is
        // written.
        if (array.item.kind == BinaryType::Class) LibraryId(array.item.library);
        const auto length = static_cast<int32_t>(array.items.size());
        const bool zeroBased = array.lowerBound == 0;
        if (zeroBased && array.item.kind == BinaryType::Primitive) {
            WriteCode(RecordType::ArraySinglePrimitive);
            out_.Write(id);
            out_.Write(length);
            out_.Write(static_cast<uint8_t>(array.item.primitive));
        } else if (zeroBased && array.item.kind == BinaryType::String) {
            WriteCode(RecordType::ArraySingleString);
            out_.Write(id);
            out_.Write(length);
        } else if (zeroBased && array.item.kind == BinaryType::Object) {
            WriteCode(RecordType::ArraySingleObject);
            out_.Write(id);
            out_.Write(length);
        } else {
            // Used for the remaining item kinds and for any array with a lower bound other than 0,
            // which the short array records have no field for.
            WriteCode(RecordType::BinaryArray);
            out_.Write(id);
            out_.Write(static_cast<uint8_t>(zeroBased ? BinaryArrayType::Single
                                                      : BinaryArrayType::SingleOffset));
            out_.Write(int32_t{1});  // rank
            out_.Write(length);
            if (!zeroBased) out_.Write(array.lowerBound);
            out_.Write(static_cast<uint8_t>(array.item.kind));
            WriteTypeDetails(array.item);
        }
        return WriteItems(array);
    }

    bool WriteItems(const ArrayObject& array) {
        int32_t nulls = 0;
        for (const Value& item : array.items) {
            // Nulls are counted rather than written, so null, null, A, null becomes a run of 2,
            // then A, then a single null. A null among primitive items is not counted; it goes to
            // WriteValue and fails there.
            if (array.item.kind != BinaryType::Primitive && std::holds_alternative<Null>(item)) {
                ++nulls;
                continue;
            }
            WriteNullRun(nulls);
            nulls = 0;
            if (!WriteValue(array.item, item, 0)) return false;
        }
        // Writes the nulls at the end of the array, which no later item would flush.
        WriteNullRun(nulls);
        return true;
    }

    // A count of 0 writes nothing. One null takes 1 byte, 2 to 255 take 2 bytes with the count in
    // a single byte, and from 256 on the count needs four bytes.
    void WriteNullRun(int32_t count) {
        if (count == 1) {
            WriteCode(RecordType::ObjectNull);
        } else if (count > 1 && count < 256) {
            WriteCode(RecordType::ObjectNullMultiple256);
            out_.Write(static_cast<uint8_t>(count));
        } else if (count >= 256) {
            WriteCode(RecordType::ObjectNullMultiple);
            out_.Write(count);
        }
    }

    struct ClassRecord {
        int32_t id;
        const ClassLayout* layout;
    };

    const Graph& graph_;
    ByteWriter out_;
    int32_t nextId_ = 1;
    std::map<int32_t, int32_t> ids_;  // graph id -> id in the stream
    // The graph id of the last request, or empty when there was none or a library was written
    // since.
    std::optional<int32_t> previous_;
    int32_t previousId_ = 0;
    std::map<std::string, int32_t> libraryIds_;
    std::map<std::string, ClassRecord> classRecords_;  // by class name, the latest full record
    // Graph ids that have a stream id but whose records are still to be written.
    std::deque<int32_t> queue_;
    std::string error_;
};

}  // namespace

Result<std::vector<uint8_t>> WriteGraph(const Graph& graph) {
    return GraphWriter(graph).Write();
}

}  // namespace vh::nrbf
