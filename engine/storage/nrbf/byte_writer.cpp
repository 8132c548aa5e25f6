/*
 * Appends raw bytes and length-prefixed strings to the buffer.
 */
#include "engine/storage/nrbf/byte_writer.hpp"

namespace vh::nrbf {

void ByteWriter::WriteBytes(const void* data, size_t count) {
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), begin, begin + count);
}

void ByteWriter::WriteLengthPrefixedString(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    do {
        uint8_t byte = length & 0x7F;
        length >>= 7;
        // The high bit announces another length byte: 300 becomes AC 02, and 0 still writes one
        // byte.
        if (length != 0) byte |= 0x80;
        Write(byte);
    } while (length != 0);
    WriteBytes(text.data(), text.size());
}

}  // namespace vh::nrbf
