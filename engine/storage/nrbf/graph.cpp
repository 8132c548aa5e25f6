/*
 * Gives primitives their type codes and names, and finds class members by name and graph objects
 * by id. Add picks ids for new objects.
 */
#include "engine/storage/nrbf/graph.hpp"

#include <algorithm>
#include <iterator>
#include <limits>

namespace vh::nrbf {

PrimitiveType PrimitiveTypeOf(const Primitive& primitive) {
    // Same order as the Primitive alternatives.
    static constexpr PrimitiveType kTypes[] = {
        PrimitiveType::Boolean, PrimitiveType::Byte,     PrimitiveType::Char,
        PrimitiveType::Decimal, PrimitiveType::Double,   PrimitiveType::Int16,
        PrimitiveType::Int32,   PrimitiveType::Int64,    PrimitiveType::SByte,
        PrimitiveType::Single,  PrimitiveType::TimeSpan, PrimitiveType::DateTime,
        PrimitiveType::UInt16,  PrimitiveType::UInt32,   PrimitiveType::UInt64,
    };
    // Catches an alternative added without its code, but not two entries in the wrong order.
    static_assert(std::size(kTypes) == std::variant_size_v<Primitive>);
    return kTypes[primitive.index()];
}

const char* PrimitiveTypeName(PrimitiveType type) {
    // Indexed by the type's code; 4 is unused by the format.
    static constexpr const char* kNames[] = {
        "unknown",  "Boolean",  "Byte",   "Char",   "unknown", "Decimal",
        "Double",   "Int16",    "Int32",  "Int64",  "SByte",   "Single",
        "TimeSpan", "DateTime", "UInt16", "UInt32", "UInt64",
    };
    const auto code = static_cast<size_t>(type);
    return code < std::size(kNames) ? kNames[code] : "unknown";
}

const Value* ClassObject::Find(std::string_view memberName) const {
    if (!layout) return nullptr;
    // Bounded by both lists, so an object with fewer values than its layout has members is not
    // read past its end.
    for (size_t i = 0; i < layout->members.size() && i < values.size(); ++i) {
        if (layout->members[i].name == memberName) return &values[i];
    }
    return nullptr;
}

const Object* Graph::Find(int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

ObjectRef Graph::Add(Object object) {
    // One above the highest id, and at least 1: ids 3 and 7 give 8, while a lone -5 gives 1. When
    // the highest id is already the Int32 maximum, adding one would overflow, so the search starts
    // at 1 and takes the first gap.
    int32_t id = 1;
    if (!objects.empty() && objects.rbegin()->first < std::numeric_limits<int32_t>::max()) {
        id = std::max(1, objects.rbegin()->first + 1);
    }
    while (objects.count(id) != 0) ++id;
    objects.emplace(id, std::move(object));
    return {id};
}

}  // namespace vh::nrbf
