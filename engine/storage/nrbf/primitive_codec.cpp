/*
 * Converts single primitive values between the stream's bytes and the Primitive variant. Neither
 * direction handles a type code: ReadPrimitive is told the type by its caller, and WritePrimitive
 * takes it from the alternative the variant holds. A failed read returns false and leaves the
 * output value unassigned, though bytes may already have been consumed.
 */
#include "engine/storage/nrbf/primitive_codec.hpp"

#include <string>

namespace vh::nrbf {
namespace {

// T sets both how many bytes are read and which alternative of Primitive the result becomes, so it
// must match the type code exactly.
template <class T>
bool ReadAs(ByteReader& in, Primitive& out) {
    T value{};
    if (!in.Read(value)) return false;
    out = value;
    return true;
}

// A Char is one character in UTF-8; its first byte says how many follow.
bool ReadChar(ByteReader& in, Primitive& out) {
    uint8_t lead = 0;
    if (!in.Read(lead)) return false;
    size_t extra = 0;
    // The high bits of the lead byte give the length: 0xE2 & 0xF0 is 0xE0, so two more bytes
    // belong to the character.
    if (lead < 0x80) {
        extra = 0;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
    } else {
        // A continuation byte (0x80 to 0xBF) or anything from 0xF8 up cannot start a character.
        return false;
    }
    std::span<const uint8_t> tail;
    if (!in.ReadBytes(extra, tail)) return false;
    std::string utf8(1, static_cast<char>(lead));
    for (uint8_t byte : tail) {
        if ((byte & 0xC0) != 0x80) return false;
        utf8.push_back(static_cast<char>(byte));
    }
    out = Char{std::move(utf8)};
    return true;
}

}  // namespace

bool IsValuePrimitiveType(uint8_t code) {
    // Refuses 0, 4 and everything above 16.
    return code >= 1 && code <= 16 && code != 4;
}

bool ReadPrimitive(ByteReader& in, PrimitiveType type, Primitive& out) {
    switch (type) {
        case PrimitiveType::Boolean: {
            uint8_t byte = 0;
            if (!in.Read(byte)) return false;
            // Any nonzero byte counts as true but is written back as 1, so a 2 does not survive a
            // round trip.
            out = byte != 0;
            return true;
        }
        case PrimitiveType::Byte:
            return ReadAs<uint8_t>(in, out);
        case PrimitiveType::Char:
            return ReadChar(in, out);
        case PrimitiveType::Decimal: {
            std::string text;
            if (!in.ReadLengthPrefixedString(text)) return false;
            // Stays text, so no digit is lost to rounding.
            out = Decimal{std::move(text)};
            return true;
        }
        case PrimitiveType::Double:
            return ReadAs<double>(in, out);
        case PrimitiveType::Int16:
            return ReadAs<int16_t>(in, out);
        case PrimitiveType::Int32:
            return ReadAs<int32_t>(in, out);
        case PrimitiveType::Int64:
            return ReadAs<int64_t>(in, out);
        case PrimitiveType::SByte:
            return ReadAs<int8_t>(in, out);
        case PrimitiveType::Single:
            return ReadAs<float>(in, out);
        case PrimitiveType::TimeSpan: {
            int64_t ticks = 0;
            if (!in.Read(ticks)) return false;
            out = TimeSpan{ticks};
            return true;
        }
        case PrimitiveType::DateTime: {
            uint64_t raw = 0;
            if (!in.Read(raw)) return false;
            out = DateTime{raw};
            return true;
        }
        case PrimitiveType::UInt16:
            return ReadAs<uint16_t>(in, out);
        case PrimitiveType::UInt32:
            return ReadAs<uint32_t>(in, out);
        case PrimitiveType::UInt64:
            return ReadAs<uint64_t>(in, out);
    }
    // Reached when a number outside the listed cases was cast to PrimitiveType.
    return false;
}

void WritePrimitive(ByteWriter& out, const Primitive& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                out.Write(static_cast<uint8_t>(v ? 1 : 0));
            } else if constexpr (std::is_same_v<T, Char>) {
                // No length in front: the lead byte already tells ReadChar where the character
                // ends.
                out.WriteBytes(v.utf8.data(), v.utf8.size());
            } else if constexpr (std::is_same_v<T, Decimal>) {
                out.WriteLengthPrefixedString(v.text);
            } else if constexpr (std::is_same_v<T, TimeSpan>) {
                out.Write(v.ticks);
            } else if constexpr (std::is_same_v<T, DateTime>) {
                out.Write(v.raw);
            } else {
                // The plain numbers, each at its own width. A new alternative in Primitive lands
                // here unless it gets a branch.
                out.Write(v);
            }
        },
        value);
}

}  // namespace vh::nrbf
