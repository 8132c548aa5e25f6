/*
 * Collects numbers, raw bytes and strings in call order in one buffer, which is then viewed or
 * moved out.
 */
#pragma once
// Little-endian writes into a growing byte buffer.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vh::nrbf {

class ByteWriter {
  public:
    // The argument's type sets the width: Write(1) appends four bytes, so cast where the format
    // wants fewer.
    template <class T>
    requires std::is_arithmetic_v<T>
    void Write(T value) {
        static_assert(std::endian::native == std::endian::little, "big-endian hosts unsupported");
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        bytes_.insert(bytes_.end(), raw, raw + sizeof(T));
    }
    void WriteBytes(const void* data, size_t count);
    void WriteLengthPrefixedString(std::string_view text);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    // Moves the buffer out, so take it after the last write.
    std::vector<uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<uint8_t> bytes_;
};

}  // namespace vh::nrbf
