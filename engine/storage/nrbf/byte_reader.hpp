#pragma once
// Little-endian reads from a byte span. Every read checks what is left and fails instead
// of reading past the end; nothing here trusts a length from the data.
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

namespace vh::nrbf {

class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t offset() const { return offset_; }
    size_t remaining() const { return bytes_.size() - offset_; }

    template <class T>
    requires std::is_arithmetic_v<T>
    bool Read(T& out) {
        if (remaining() < sizeof(T)) return false;
        static_assert(std::endian::native == std::endian::little, "big-endian hosts unsupported");
        std::memcpy(&out, bytes_.data() + offset_, sizeof(T));
        offset_ += sizeof(T);
        return true;
    }

    bool ReadBytes(size_t count, std::span<const uint8_t>& out);
    // A string prefixed by its byte length as a 7-bit varint of 1 to 5 bytes.
    bool ReadLengthPrefixedString(std::string& out);

  private:
    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
};

}  // namespace vh::nrbf
