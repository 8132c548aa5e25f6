/*
 * Rebuilds a text from the pieces of Utf8Split, dropping control characters and putting one "?"
 * for each piece that is not well formed.
 */
#include "engine/core/printable.hpp"

#include "engine/core/utf8.hpp"

namespace vh {
namespace {
// One whole UTF-8 sequence (a stray or cut byte is not).
bool WellFormed(std::string_view cp) {
    auto lead = static_cast<unsigned char>(cp[0]);
    if (cp.size() == 1) return lead < 0x80;
    if (cp.size() != Utf8Length(lead) || (lead & 0xC0) != 0xC0) return false;
    for (size_t i = 1; i < cp.size(); ++i)
        if ((static_cast<unsigned char>(cp[i]) & 0xC0) != 0x80) return false;
    return true;
}

bool Control(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
}
}  // namespace

std::string Printable(std::string_view text, size_t maxCharacters) {
    std::string out;
    size_t shown = 0;
    for (std::string_view cp : Utf8Split(text)) {
        const bool whole = WellFormed(cp);
        if (whole && Control(Utf8Decode(cp))) continue;
        // Tested only when another character is due, so a text of exactly maxCharacters gets no
        // dots, even with control characters after it.
        if (shown == maxCharacters) return out + "...";
        out += whole ? cp : std::string_view("?");
        ++shown;
    }
    return out;
}

}  // namespace vh
