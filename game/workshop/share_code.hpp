#pragma once
// A workshop level as a short text code for chat messages: "VH-" and the base64url
// (RFC 4648, no padding) of a packed description:
//   version (1), scenery, the thrower's stand, piece count, per piece kind, x, y (16-bit
//   little-endian, signed),
//   turn and size, then a CRC-32 of everything before it.
// Seven bytes a piece: a level of the most pieces allowed is about 570 characters.
// Decoding takes any text: white space (a chat that wrapped the code) is dropped, and
// everything else is checked before a level comes out: the prefix, the alphabet, the
// length, the checksum, the version, and every limit of the description.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/workshop/workshop_level.hpp"

namespace vh {

enum class CodeError {
    None,
    Empty,
    NotACode,      // no "VH-", or characters outside the alphabet
    TooLong,       // more text than any level's code
    Damaged,       // a wrong length or checksum: cut or mistyped
    NewerVersion,  // made by a later game
    BadLevel,      // decodes, but breaks a limit (see `fault`)
};

struct DecodedCode {
    std::optional<WorkshopLevel> level;
    CodeError error = CodeError::None;
    LevelFault fault = LevelFault::None;
};

inline constexpr int kShareCodeVersion = 1;
inline constexpr size_t kMaxShareCodeChars = 4096;

std::string EncodeShareCode(const WorkshopLevel& level);
// The code of packed bytes as they stand: the checksum added, then the text.
std::string PackShareCode(std::string bytes);
DecodedCode DecodeShareCode(std::string_view text);
// The language key of the message a player sees for a code that was refused.
const char* CodeErrorKey(CodeError error);

uint32_t Crc32(std::string_view bytes);

}  // namespace vh
