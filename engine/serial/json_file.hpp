#pragma once
// Parsing JSON that comes from a file (scenes, templates, config, level and item data,
// language files, input scripts). Nothing here throws.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

// The document, or nothing with one warning "<file>: broken JSON ..." that says where and
// why. Every nlohmann error counts: bad syntax, a number out of range such as 1e999,
// invalid UTF-8 in a string.
std::optional<nlohmann::json> ParseJsonFile(std::string_view text, const std::string& file);
// The same without the log line, for callers that say more about the file themselves:
// on failure `error` reads "broken JSON at byte N (...)".
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error);

}  // namespace vh
