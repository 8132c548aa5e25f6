#pragma once
// Parsing JSON that comes from a file (scenes, templates, config, level and item data,
// language files, input scripts, save files as text). Nothing here throws.
// Documents nest at most kMaxJsonDepth arrays and objects: writing a document out and
// walking it are recursive, and no file of ours comes near (scenes stop objects at 64
// levels, about 130 of JSON), so a deeper one is refused before it is parsed.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

inline constexpr int kMaxJsonDepth = 256;

// The document, or nothing with one warning "<file>: broken JSON ..." that says where and
// why. Every nlohmann error counts: bad syntax, a number out of range such as 1e999,
// invalid UTF-8 in a string; so does nesting deeper than kMaxJsonDepth.
std::optional<nlohmann::json> ParseJsonFile(std::string_view text, const std::string& file);
// The same without the log line, for callers that say more about the file themselves:
// on failure `error` reads "broken JSON at byte N (...)".
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error);

}  // namespace vh
