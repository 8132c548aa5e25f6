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
    static_assert(std::size(kTypes) == std::variant_size_v<Primitive>);
    return kTypes[primitive.index()];
}

const char* PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
    }
    return "unknown";
}

const Value* ClassObject::Find(std::string_view memberName) const {
    if (!layout) return nullptr;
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
    int32_t id = 1;
    if (!objects.empty() && objects.rbegin()->first < std::numeric_limits<int32_t>::max()) {
        id = std::max(1, objects.rbegin()->first + 1);
    }
    while (objects.count(id) != 0) ++id;
    objects.emplace(id, std::move(object));
    return {id};
}

}  // namespace vh::nrbf
