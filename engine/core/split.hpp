#pragma once
// A text cut at every separator: "a|b||c" at '|' gives "a", "b", "", "c"; an empty text
// gives one empty piece. The pieces point into the text.
#include <string_view>
#include <vector>

namespace vh {

inline std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace vh
