#pragma once
// Raw primitive values as the format stores them: no record code, no type byte.
#include <cstdint>

#include "engine/storage/nrbf/byte_reader.hpp"
#include "engine/storage/nrbf/byte_writer.hpp"
#include "engine/storage/nrbf/graph.hpp"

namespace vh::nrbf {

// True for the type codes a value can carry (not Null or String, which have records).
bool IsValuePrimitiveType(uint8_t code);

// False when the stream ends first or the bytes are no valid value of that type.
bool ReadPrimitive(ByteReader& in, PrimitiveType type, Primitive& out);
void WritePrimitive(ByteWriter& out, const Primitive& value);

}  // namespace vh::nrbf
