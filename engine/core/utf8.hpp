#pragma once
// Walking UTF-8 text by code points (labels break CJK text between any two characters).
#include <string>
#include <string_view>
#include <vector>

namespace vh {

// Byte length of the code point starting with this byte (1 for stray bytes).
inline size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The text cut into code points, each as its bytes.
inline std::vector<std::string_view> Utf8Split(std::string_view text) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

inline char32_t Utf8Decode(std::string_view cp) {
    auto b = [&](size_t i) { return char32_t(static_cast<unsigned char>(cp[i])); };
    switch (cp.size()) {
        case 2:
            return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
        case 3:
            return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
        case 4:
            return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
        default:
            return cp.empty() ? 0 : b(0);
    }
}

}  // namespace vh
