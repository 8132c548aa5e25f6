/*
 * Opens fonts on first request and remembers them by file, size and outline, along with the file
 * bytes they read from and the widths measured with them. FileFor chooses a file that suits the
 * text, Get turns it into a font, and Width measures with that font. Callers must not keep a font
 * across Clear, which closes it.
 */
#include "engine/ui/font_library.hpp"

#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/utf8.hpp"
#include "engine/platform/assets.hpp"

namespace vh {

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    // If this fails, Get returns nullptr for every request and FileFor returns the name it
    // resolved without checking glyphs.
    ready_ = TTF_WasInit() || TTF_Init() == 0;
    if (!ready_) Log::Warning(std::string("No text rendering: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    Clear();
}

void FontLibrary::Clear() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    // Open fonts read from these bytes, so they are released only after the fonts.
    files_.clear();
    // Widths are keyed by font address, which a font opened later may be given again.
    widths_.clear();
    widthCount_ = 0;
}

TTF_Font* FontLibrary::Open(const std::string& file, int pixelSize, int outline) {
    std::string path = Assets::PathOf("fonts/" + file).string();
    // Every size reads the file's bytes from memory: FreeType reads a glyph's outline each
    // time it first loads it, which from the file is a seek and a read.
    auto bytes = files_.find(file);
    // Map nodes stay put when other files are added, so the pointers handed to open fonts remain
    // valid. A failed read stores nothing.
    if (bytes == files_.end())
        if (std::optional<std::string> read = Assets::ReadFileText(path))
            bytes = files_.emplace(file, std::move(*read)).first;
    // SDL reads this memory in place without copying it. The 1 passed on opening makes SDL_ttf
    // close the stream itself, also when opening fails.
    SDL_RWops* rw = bytes == files_.end()
                        ? nullptr
                        : SDL_RWFromConstMem(bytes->second.data(), int(bytes->second.size()));
    // Collections (.ttc) hold several faces; the first is the regular one.
    TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, 0) : nullptr;
    if (!font) {
        if (reported_.insert(file).second)
            Log::Warning("Missing font \"" + file + "\": " + path + " cannot be opened");
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    return font;
}

TTF_Font* FontLibrary::Get(const std::string& file, int pixelSize, int outline) {
    if (!ready_) return nullptr;
    const std::string& name = file.empty() ? std::string(kMainFont) : file;
    auto key = std::make_tuple(name, pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = Open(name, pixelSize, outline);
    // The name check ends the recursion: a main font that cannot be opened yields nullptr.
    if (!font && name != kMainFont) font = Get(kMainFont, pixelSize, outline);
    // A nullptr is stored too, so a failed request is not tried again until Clear.
    fonts_[key] = font;
    return font;
}

int FontLibrary::Width(TTF_Font* font, const std::string& text) {
    // Labels whose text changes (timers, scores) would pile up widths without end.
    constexpr std::size_t kMaxWidths = 1 << 14;
    std::unordered_map<std::string, int>& known = widths_[font];
    if (auto it = known.find(text); it != known.end()) return it->second;
    if (widthCount_ >= kMaxWidths) {
        // Only the inner maps are emptied, because known refers to one of them and is used again
        // below. The count covers all fonts together.
        for (auto& [f, widths] : widths_) widths.clear();
        widthCount_ = 0;
    }
    int w = 0, h = 0;
    // A failed measurement counts as width 0 and is remembered like any other.
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = 0;
    known.emplace(text, w);
    ++widthCount_;
    return w;
}

std::string FontLibrary::FileFor(const std::string& file, const std::string& text) {
    std::string name = file.empty() ? std::string(kMainFont) : file;
    if (name == kCjkFont) return name;
    // Which glyphs a font has does not depend on the size, so any size would do. If the file is
    // missing, this checks the main font that stands in for it.
    TTF_Font* font = Get(name, 16);
    if (!font) return name;
    for (std::string_view cp : Utf8Split(text)) {
        char32_t c = Utf8Decode(cp);
        // One missing character moves the whole text to the CJK font; ASCII is taken as present
        // without asking.
        if (c > 0x7F && !TTF_GlyphIsProvided32(font, Uint32(c))) return kCjkFont;
    }
    return name;
}

}  // namespace vh
