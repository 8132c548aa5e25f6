#pragma once
// Outside text (typed, stored, read from a file) as it may appear in a log line.
#include <string>
#include <string_view>

namespace vh {

// No control characters, malformed bytes as "?", at most maxCharacters characters (a cut
// text ends in "...").
std::string Printable(std::string_view text, size_t maxCharacters = 32);

}  // namespace vh
