/*
 * Takes byte runs and length-prefixed strings off the span, moving the offset past what was read.
 */
#include "engine/storage/nrbf/byte_reader.hpp"

namespace vh::nrbf {

bool ByteReader::ReadBytes(size_t count, std::span<const uint8_t>& out) {
    if (remaining() < count) return false;
    // A view, not a copy: it is valid only while the source bytes are.
    out = bytes_.subspan(offset_, count);
    offset_ += count;
    return true;
}

bool ByteReader::ReadLengthPrefixedString(std::string& out) {
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        uint8_t byte = 0;
        if (!Read(byte)) return false;
        // The fifth byte may only carry the top bits of a non-negative Int32.
        if (i == 4 && byte > 0x07) return false;
        // Low seven bits come first: AC 02 gives 44 + (2 << 7) = 300.
        length |= static_cast<uint32_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) break;
    }
    std::span<const uint8_t> text;
    if (!ReadBytes(length, text)) return false;
    out.assign(text.begin(), text.end());
    return true;
}

}  // namespace vh::nrbf
