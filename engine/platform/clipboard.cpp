/*
 * Sends text to SDL's clipboard while its video subsystem is up, and to a process-wide string
 * otherwise. The choice is made anew on each call, so text kept in the string is not carried over
 * once video starts.
 */
#include "engine/platform/clipboard.hpp"

#include <SDL.h>

#include "engine/core/process_wide.hpp"

namespace vh {
namespace {
std::string& RunClipboard() {
    static ProcessWide<std::string> text;
    return *text;
}

bool SystemClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

bool Clipboard::SetText(const std::string& text) {
    if (!SystemClipboard()) {
        RunClipboard() = text;
        return true;
    }
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::optional<std::string> Clipboard::Text() {
    if (!SystemClipboard()) {
        if (RunClipboard().empty()) return std::nullopt;
        return RunClipboard();
    }
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    std::optional<std::string> out;
    // An empty string counts as no text, as in the branch without video.
    if (text && *text) out = std::string(text);
    SDL_free(text);
    return out;
}

}  // namespace vh
