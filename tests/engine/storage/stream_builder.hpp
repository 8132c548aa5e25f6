#pragma once
// Assembles binary object streams byte by byte for tests, independently of the codec.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace vh::test {

class StreamBuilder {
  public:
    StreamBuilder& u8(uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    StreamBuilder& raw(std::initializer_list<uint8_t> values) {
        bytes.insert(bytes.end(), values);
        return *this;
    }
    StreamBuilder& i32(int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back((bits >> shift) & 0xFF);
        return *this;
    }
    // Length-prefixed; test strings stay below 128 bytes, so the length is one byte.
    StreamBuilder& str(std::string_view text) {
        bytes.push_back(static_cast<uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    StreamBuilder& header(int32_t rootId = 1) { return u8(0x00).i32(rootId).i32(-1).i32(1).i32(0); }
    StreamBuilder& library(int32_t id, std::string_view name) { return u8(0x0C).i32(id).str(name); }
    StreamBuilder& end() { return u8(0x0B); }
    // A root array of `length` objects of class `className` from library `libraryId`.
    StreamBuilder& classArray(int32_t id, int32_t length, std::string_view className,
                              int32_t libraryId) {
        return u8(0x07).i32(id).u8(0).i32(1).i32(length).u8(4).str(className).i32(libraryId);
    }
    StreamBuilder& boolArray(int32_t id, std::initializer_list<uint8_t> flags) {
        u8(0x0F).i32(id).i32(static_cast<int32_t>(flags.size())).u8(1);
        return raw(flags);
    }
    StreamBuilder& ref(int32_t id) { return u8(0x09).i32(id); }
    StreamBuilder& null() { return u8(0x0A); }

    std::vector<uint8_t> bytes;
};

inline constexpr std::string_view kLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace vh::test
