#pragma once
// Fonts of the interface from <assets>/fonts/, opened once per file, size and outline (the
// file read once).
// "" is the main font; text with characters the chosen font lacks (CJK in the main
// font) is set in the CJK font instead. A missing font file logs once and falls back
// to the main font.
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

namespace vh {

class FontLibrary {
  public:
    static constexpr const char* kMainFont = "Comfortaa-Bold.ttf";
    static constexpr const char* kCjkFont = "wqy-microhei.ttc";

    static FontLibrary& Shared();
    ~FontLibrary();

    // The font file that can show all of text: file itself, or the CJK font.
    std::string FileFor(const std::string& file, const std::string& text);
    // nullptr when neither the file nor the main font can be opened.
    TTF_Font* Get(const std::string& file, int pixelSize, int outline = 0);
    // TTF_SizeUTF8's width of text in font (one of these), remembered: labels are laid
    // out again every frame, and each measure shapes the text anew.
    int Width(TTF_Font* font, const std::string& text);
    // Closes every font (the assets folder changed).
    void Clear();

  private:
    FontLibrary();
    TTF_Font* Open(const std::string& file, int pixelSize, int outline);

    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::map<std::string, std::string> files_;  // bytes of the files open, for their fonts
    std::unordered_map<TTF_Font*, std::unordered_map<std::string, int>> widths_;
    std::size_t widthCount_ = 0;
    std::set<std::string> reported_;
    bool ready_ = false;
};

}  // namespace vh
