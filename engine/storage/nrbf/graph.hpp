#pragma once
// An object graph as the binary object format describes it: classes with named members,
// strings and arrays, each kept under its object id. Values that point at other objects
// hold the id, so forward references and cycles need no special care; a reader checks
// that every id it hands out resolves.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/nrbf/record_types.hpp"

namespace vh::nrbf {

// The primitive kinds that have no plain C++ twin.
struct Char {
    std::string utf8;  // one character
    bool operator==(const Char&) const = default;
};
struct Decimal {
    std::string text;  // as .NET prints it, e.g. "-12.50"
    bool operator==(const Decimal&) const = default;
};
struct TimeSpan {
    int64_t ticks = 0;
    bool operator==(const TimeSpan&) const = default;
};
struct DateTime {
    uint64_t raw = 0;  // ticks in the low 62 bits, kind in the top two
    bool operator==(const DateTime&) const = default;
};

// The alternative decides the primitive type written to a file (see PrimitiveTypeOf).
using Primitive = std::variant<bool, uint8_t, Char, Decimal, double, int16_t, int32_t, int64_t,
                               int8_t, float, TimeSpan, DateTime, uint16_t, uint32_t, uint64_t>;

PrimitiveType PrimitiveTypeOf(const Primitive& primitive);
const char* PrimitiveTypeName(PrimitiveType type);

struct Null {
    bool operator==(const Null&) const = default;
};
struct ObjectRef {
    int32_t id = 0;
    bool operator==(const ObjectRef&) const = default;
};
using Value = std::variant<Null, Primitive, ObjectRef>;

// The declared type of a member or of an array's items.
struct TypeInfo {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // for Primitive and PrimitiveArray
    std::string className;                           // for SystemClass and Class
    std::string library;                             // for Class
    bool operator==(const TypeInfo&) const = default;

    static TypeInfo Of(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static TypeInfo String() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
    static TypeInfo ArrayOf(PrimitiveType type) {
        return {BinaryType::PrimitiveArray, type, {}, {}};
    }
    static TypeInfo ClassNamed(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
    }
};

struct Member {
    std::string name;
    TypeInfo type;
    bool operator==(const Member&) const = default;
};

struct ClassLayout {
    std::string name;
    std::string library;  // empty for classes of the .NET core library
    std::vector<Member> members;
    // Value types are written inline where they are used; reference types once, by id.
    bool valueType = false;
    bool operator==(const ClassLayout&) const = default;
};

struct ClassObject {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> values;  // parallel to layout->members

    // The value of the member with this name, or nullptr.
    const Value* Find(std::string_view memberName) const;
};

struct StringObject {
    std::string text;
};

struct ArrayObject {
    TypeInfo item;
    int32_t lowerBound = 0;
    std::vector<Value> items;
};

using Object = std::variant<ClassObject, StringObject, ArrayObject>;

class Graph {
  public:
    int32_t rootId = 0;
    std::map<int32_t, Object> objects;

    const Object* Find(int32_t id) const;
    const Object* Root() const { return Find(rootId); }

    // The object of the given kind that a value points at; nullptr for nulls, primitives,
    // dangling references and objects of another kind.
    template <class T>
    const T* Resolve(const Value& value) const {
        const auto* ref = std::get_if<ObjectRef>(&value);
        const Object* object = ref ? Find(ref->id) : nullptr;
        return object ? std::get_if<T>(object) : nullptr;
    }

    // Stores an object under an unused id and returns a reference to it.
    ObjectRef Add(Object object);
};

}  // namespace vh::nrbf
