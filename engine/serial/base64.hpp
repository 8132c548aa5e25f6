#pragma once
// Bytes as Base64 text (RFC 4648, with padding), for binary files carried inside JSON.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

std::string EncodeBase64(std::span<const uint8_t> bytes);
// None for text that is not padded Base64 of the standard alphabet.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

}  // namespace vh
