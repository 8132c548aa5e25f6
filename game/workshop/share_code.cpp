/*
 * Packs a level into bytes, adds a checksum and writes them as text, and does the reverse for text
 * of any origin. Encoding goes from EncodeShareCode through PackShareCode to Base64Url. Decoding
 * runs its checks in a fixed order, from the text to the bytes to the level, and the first one
 * that fails decides the error. The level is handed out only after CheckLevel has passed it.
 */
#include "game/workshop/share_code.hpp"

#include <array>

namespace vh {
namespace {
constexpr std::string_view kCodePrefix = "VH-";
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// A piece takes 1 byte of kind, 2 each of x and y, 1 of turn and 1 of size, 7 together. Ten pieces
// make 4 + 70 + 4 = 78 bytes, or 104 characters after the prefix.
constexpr size_t kHeader = 4, kPieceBytes = 7, kCrcBytes = 4;

// Bits queue up in `bits`, and each full six give a character; older bits that shift out at the
// top have already been written. The byte 0xFF gives 63, "_", then the two bits left are padded to
// 110000, 48, "w".
std::string Base64Url(std::string_view bytes) {
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    for (unsigned char c : bytes) {
        bits = (bits << 8) | c;
        count += 8;
        while (count >= 6) {
            count -= 6;
            out += kAlphabet[(bits >> count) & 63];
        }
    }
    if (count > 0) out += kAlphabet[(bits << (6 - count)) & 63];
    return out;
}

// Undoes Base64Url and accepts one spelling per byte string: "_w" gives 0xFF, while "_x" is
// refused because its four spare bits are not zero.
std::optional<std::string> FromBase64Url(std::string_view text) {
    std::array<int, 256> value;
    value.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i) value[uint8_t(kAlphabet[i])] = int(i);
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    for (unsigned char c : text) {
        if (value[c] < 0) return std::nullopt;
        bits = (bits << 6) | uint32_t(value[c]);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += char((bits >> count) & 0xff);
        }
    }
    // Only the encoder's own text: leftover bits are zero, and never a lone character.
    if (count >= 6 || (bits & ((1u << count) - 1)) != 0) return std::nullopt;
    return out;
}

void PutU16(std::string& out, uint16_t v) {
    out += char(v & 0xff);
    out += char(v >> 8);
}
int16_t GetI16(std::string_view b, size_t at) {
    // Each byte goes through uint8_t first, as a signed char would spread its sign into the high
    // byte. FE FF reads as 0xFFFE, which is -2.
    return int16_t(uint16_t(uint8_t(b[at])) | uint16_t(uint8_t(b[at + 1]) << 8));
}
}  // namespace

uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char c : bytes) {
        crc ^= c;
        // The subtraction makes a mask of all ones when the low bit is set and zero otherwise, so
        // the polynomial is applied without a branch. This is the common reflected CRC-32:
        // "123456789" gives 0xCBF43926.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string EncodeShareCode(const WorkshopLevel& level) {
    std::string b;
    b += char(kShareCodeVersion);
    b += char(level.scenery);
    b += char(level.stand);
    b += char(uint8_t(level.pieces.size()));
    for (const WorkshopPiece& p : level.pieces) {
        b += char(p.kind);
        PutU16(b, uint16_t(p.x));
        PutU16(b, uint16_t(p.y));
        b += char(p.turn);
        b += char(p.size);
    }
    return PackShareCode(std::move(b));
}

std::string PackShareCode(std::string b) {
    // Taken before the loop appends to b, so the checksum covers the description and not itself.
    const uint32_t crc = Crc32(b);
    for (int i = 0; i < 4; ++i) b += char((crc >> (8 * i)) & 0xff);
    return std::string(kCodePrefix) + Base64Url(b);
}

DecodedCode DecodeShareCode(std::string_view text) {
    DecodedCode result;
    std::string packed;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        // Counts what is left without white space and stops at the first character too many, so
        // huge input is not copied.
        if (packed.size() >= kMaxShareCodeChars) {
            result.error = CodeError::TooLong;
            return result;
        }
        packed += c;
    }
    if (packed.empty()) {
        result.error = CodeError::Empty;
        return result;
    }
    if (packed.compare(0, kCodePrefix.size(), kCodePrefix) != 0) {
        result.error = CodeError::NotACode;
        return result;
    }
    const std::string_view text64 = std::string_view(packed).substr(kCodePrefix.size());
    // FromBase64Url would refuse these characters too, but its failure counts as Damaged; testing
    // here tells foreign text from a broken code.
    if (text64.find_first_not_of(kAlphabet) != std::string_view::npos) {
        result.error = CodeError::NotACode;
        return result;
    }
    std::optional<std::string> bytes = FromBase64Url(text64);
    if (!bytes) {
        result.error = CodeError::Damaged;
        return result;
    }
    const std::string& b = *bytes;
    // At least 8 bytes, so the subtraction for `body` can't wrap and the four header bytes exist.
    if (b.size() < kHeader + kCrcBytes) {
        result.error = CodeError::Damaged;
        return result;
    }
    const size_t body = b.size() - kCrcBytes;
    uint32_t stored = 0;
    for (int i = 0; i < 4; ++i) stored |= uint32_t(uint8_t(b[body + i])) << (8 * i);
    if (stored != Crc32(std::string_view(b).substr(0, body))) {
        result.error = CodeError::Damaged;
        return result;
    }
    // Comes after the checksum, so a mistyped version byte counts as damage and not as a newer
    // game. It comes before the length test, since another version may lay out its bytes
    // differently.
    if (uint8_t(b[0]) != kShareCodeVersion) {
        result.error =
            uint8_t(b[0]) > kShareCodeVersion ? CodeError::NewerVersion : CodeError::Damaged;
        return result;
    }
    const size_t count = uint8_t(b[3]);
    if (body != kHeader + count * kPieceBytes) {
        result.error = CodeError::Damaged;
        return result;
    }
    WorkshopLevel level;
    level.scenery = uint8_t(b[1]);
    level.stand = uint8_t(b[2]);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = kHeader + i * kPieceBytes;
        level.pieces.push_back({uint8_t(b[at]), GetI16(b, at + 1), GetI16(b, at + 3),
                                uint8_t(b[at + 5]), uint8_t(b[at + 6])});
    }
    // The values were copied in raw, so kinds, positions and sizes hold to the limits only once
    // this has passed.
    result.fault = CheckLevel(level);
    if (result.fault != LevelFault::None) {
        result.error = CodeError::BadLevel;
        return result;
    }
    result.level = std::move(level);
    return result;
}

const char* CodeErrorKey(CodeError error) {
    switch (error) {
        case CodeError::None:
            return "";
        case CodeError::Empty:
            return "workshopCodeEmpty";
        case CodeError::NotACode:
        case CodeError::TooLong:
            return "workshopCodeNotACode";
        case CodeError::Damaged:
            return "workshopCodeDamaged";
        case CodeError::NewerVersion:
            return "workshopCodeNewer";
        case CodeError::BadLevel:
            return "workshopCodeBadLevel";
    }
    return "workshopCodeNotACode";
}

}  // namespace vh
