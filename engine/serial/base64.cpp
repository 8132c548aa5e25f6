/*
 * Converts through 24-bit blocks with the first byte on top: three bytes on one side, four six-bit
 * characters on the other. Decoding gives up on the whole text at the first bad character, while
 * empty text decodes to an empty vector.
 */
#include "engine/serial/base64.hpp"

namespace vh {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kAlphabet, so the two must agree. '=' gives -1 too, which rejects padding anywhere
// but at the end.
int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string EncodeBase64(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t block = uint32_t(bytes[i]) << 16;
        if (n > 1) block |= uint32_t(bytes[i + 1]) << 8;
        if (n > 2) block |= bytes[i + 2];
        // n bytes fill n + 1 characters and '=' takes the rest: the single byte 0x4D gives sextets
        // 19 and 16, so "TQ==".
        for (size_t k = 0; k < 4; ++k)
            text += k <= n ? kAlphabet[(block >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const size_t padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        if (padding == 1 && text[i + 2] == '=') return std::nullopt;  // "x==" only, never "=x"
        uint32_t block = 0;
        for (size_t k = 0; k < 4; ++k) {
            // Padded places count as zero bits to keep the block aligned; the pushes below then
            // skip the bytes they stand for.
            const int v = k >= 4 - padding ? 0 : ValueOf(text[i + k]);
            if (v < 0) return std::nullopt;
            block = block << 6 | uint32_t(v);
        }
        bytes.push_back(uint8_t(block >> 16));
        if (padding < 2) bytes.push_back(uint8_t(block >> 8));
        if (padding < 1) bytes.push_back(uint8_t(block));
    }
    return bytes;
}

}  // namespace vh
