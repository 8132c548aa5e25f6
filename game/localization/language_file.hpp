#pragma once
// A language file's text read into its table: UTF-8 JSON, one object with an "items" list of
// {"key": ..., "value": ...} (both strings), an optional "font" naming font settings and an
// optional "plural" naming the language's plural rule (see text_format.hpp). Other members
// are ignored. Items of another shape, and repeats of a key (the first text
// stays), are left out and counted. Never throws.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

struct LanguageFile {
    std::map<std::string, std::string> texts;
    std::string font;    // "" when the file names none
    std::string plural;  // "" when the file names none
    int leftOut = 0;
};

// Nothing, with the reason in problem, when the text is not JSON or has no "items" list.
std::optional<LanguageFile> ParseLanguageFile(std::string_view text, std::string& problem);

}  // namespace vh
