/*
 * Measures and draws laid-out text with SDL_ttf. Metrics feeds the line breaking, and the
 * TextBlock that results goes to Key, RenderedSize and Render, which should get it from the same
 * style because they rely on its pixel size and width. Effect sizes come from OutlinePixels and
 * ShadowPixels throughout, which keeps the measured size, the drawn pixels and the label's
 * placement in step. Fonts are looked up in the shared FontLibrary at each use.
 */
#include "engine/ui/text_style.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "engine/core/utf8.hpp"
#include "engine/ui/font_library.hpp"
#include "engine/ui/text.hpp"

namespace vh {
namespace {

// Alpha is fixed at 255: glyphs are rendered opaque, and transparency is applied when a surface or
// texture is drawn.
SDL_Color ToSdl(Color c) {
    auto ch = [](float v) { return Uint8(std::lround(Clamp(v, 0, 1) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), 255};
}

// Space added after each character, and to each space, in pixels.
struct Spacing {
    float character = 0, word = 0;
    bool None() const { return character == 0 && word == 0; }
};

// Character spacing goes between characters, not after the last one. For "a b c" with spacing 2
// per character and 3 per space, the extra is 4 * 2 + 2 * 3 = 14 pixels.
float LineWidth(TTF_Font* font, std::string_view line, Spacing spacing) {
    const int w = line.empty() ? 0 : FontLibrary::Shared().Width(font, std::string(line));
    if (spacing.None()) return float(w);
    size_t points = Utf8Split(line).size();
    size_t spaces = size_t(std::count(line.begin(), line.end(), ' '));
    return float(w) + spacing.character * float(points > 0 ? points - 1 : 0) +
           spacing.word * float(spaces);
}

// One line in glyphFont; with spacing, glyph by glyph at the advances of advanceFont.
SDL_Surface* RenderLine(TTF_Font* glyphFont, TTF_Font* advanceFont, const std::string& line,
                        SDL_Color color, Spacing spacing, int extra) {
    // Returns null for an empty line, which Blit accepts. A surface returned from here belongs to
    // the caller, and Blit frees it.
    if (line.empty()) return nullptr;
    if (spacing.None()) return TTF_RenderUTF8_Blended(glyphFont, line.c_str(), color);
    // Outlined glyphs are larger than the advances measured with advanceFont, so extra makes room
    // for the outline on both sides.
    int width = int(std::ceil(LineWidth(advanceFont, line, spacing))) + extra;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(width, 1), TTF_FontHeight(glyphFont), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Fully transparent, yet in the text's colour: blending mixes in the colour underneath, and
    // black would darken the glyph edges.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, color.r, color.g, color.b, 0));
    float x = 0;
    for (std::string_view cp : Utf8Split(line)) {
        std::string glyph(cp);
        if (SDL_Surface* g = TTF_RenderUTF8_Blended(glyphFont, glyph.c_str(), color)) {
            SDL_Rect at{int(std::lround(x)), 0, g->w, g->h};
            SDL_BlitSurface(g, nullptr, out, &at);
            SDL_FreeSurface(g);
        }
        // Advancing by the plain font keeps outline and fill glyphs aligned. x stays fractional so
        // rounding doesn't add up: steps of 10.4 land on 0, 10, 21, 31.
        x += LineWidth(advanceFont, cp, {}) + spacing.character + (cp == " " ? spacing.word : 0);
    }
    return out;
}

// Takes ownership of line and frees it after the copy, so a caller must not use it again.
void Blit(SDL_Surface* line, SDL_Surface* block, int x, int y, Uint8 alpha = 255) {
    if (!line) return;
    SDL_SetSurfaceAlphaMod(line, alpha);
    SDL_Rect at{x, y, line->w, line->h};
    SDL_BlitSurface(line, nullptr, block, &at);
    SDL_FreeSurface(line);
}

}  // namespace

// Sets both flags anew from a lower-cased copy, so effects from an earlier material don't linger.
// The cast matters because tolower is undefined for negative char values.
void TextStyle::SetEffectsFrom(const std::string& material) {
    std::string lower = material;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    outline = lower.find("outline") != std::string::npos;
    shadow = lower.find("shadow") != std::string::npos;
}

// 8 % of the font size, at least 1 pixel so that small text keeps its outline: 50 gives 4, and 4
// gives 1.
int TextStyle::OutlinePixels(int px) const {
    return outline ? std::max(1, int(std::lround(px * 0.08f))) : 0;
}

int TextStyle::ShadowPixels(int px) const {
    return shadow ? std::max(1, int(std::lround(px * 0.06f))) : 0;
}

// The functions hold copies of the file name and spacings, so they stay valid after the style is
// gone. The font is fetched per call because autoSize measures at many sizes.
TextMetrics TextStyle::Metrics() const {
    TextMetrics m;
    std::string file = fontFile;
    float cs = characterSpacing, ws = wordSpacing;
    m.width = [file, cs, ws](std::string_view line, int px) {
        TTF_Font* font = FontLibrary::Shared().Get(file, px);
        // Without fonts the layout still runs, with a rough average width.
        if (!font) return float(Utf8Split(line).size()) * px * 0.55f;
        // Hundredths of the font size become pixels: a spacing of 10 at size 40 adds 4.
        return LineWidth(font, line, {cs / 100 * px, ws / 100 * px});
    };
    m.lineHeight = [file](int px) {
        TTF_Font* font = FontLibrary::Shared().Get(file, px);
        return font ? float(TTF_FontLineSkip(font)) : px * 1.2f;
    };
    return m;
}

std::string TextStyle::Key(const TextBlock& block) const {
    auto c = [](Color col) {
        SDL_Color s = ToSdl(col);
        return std::to_string(s.r) + "," + std::to_string(s.g) + "," + std::to_string(s.b);
    };
    std::string key = fontFile + "|" + std::to_string(block.pixelSize) + "|" + c(color) + "|" +
                      std::to_string(int(alignment)) + "|" + std::to_string(characterSpacing) +
                      "|" + std::to_string(wordSpacing) + "|" + (outline ? "o" : "") +
                      (shadow ? "s" : "") + c(effectColor) + "|";
    // Lines can't contain a newline themselves, since SplitParagraphs breaks there, so the
    // separator tells "ab", "c" from "a", "bc".
    for (const std::string& line : block.lines) key += line + "\n";
    return key;
}

std::pair<int, int> TextStyle::RenderedSize(const TextBlock& block) const {
    TTF_Font* font = FontLibrary::Shared().Get(fontFile, block.pixelSize);
    if (!font) return {0, 0};
    // The outline needs room on both sides, the shadow only to the right and below. A block 120.3
    // wide with pad 11 becomes 121 + 11 = 132 pixels.
    const int pad = 2 * OutlinePixels(block.pixelSize) + ShadowPixels(block.pixelSize);
    return {std::max(int(std::ceil(block.width)) + pad, 1),
            std::max(TTF_FontLineSkip(font) * int(block.lines.size()) + pad, 1)};
}

PixelImage TextStyle::Render(const TextBlock& block) const {
    const int px = block.pixelSize;
    TTF_Font* font = FontLibrary::Shared().Get(fontFile, px);
    if (!font) return {};
    const int o = OutlinePixels(px), d = ShadowPixels(px);
    // The third argument asks for the font with an outline of o pixels. If that yields null, the
    // outline is left out but the letters keep their offset.
    TTF_Font* outlineFont = o > 0 ? FontLibrary::Shared().Get(fontFile, px, o) : nullptr;
    const int skip = TTF_FontLineSkip(font);
    const Spacing spacing{characterSpacing / 100 * px, wordSpacing / 100 * px};
    const int inner = int(std::ceil(block.width));
    const auto [width, height] = RenderedSize(block);
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return {};
    // Transparent pixels carry the colour drawn first, so blended edges keep no dark fringe.
    SDL_Color base = ToSdl(o || d ? effectColor : color);
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, base.r, base.g, base.b, 0));
    SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);

    const SDL_Color fill = ToSdl(color), effect = ToSdl(effectColor);
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const std::string& line = block.lines[i];
        float w = LineWidth(font, line, spacing);
        // Lines are aligned within the widest line, not the label's box, which Paint handles. With
        // inner 121 and a line of 81, centring starts at 20 and right alignment at 40.
        float free = float(inner) - w;
        int x = alignment == TextAlign::Left    ? 0
                : alignment == TextAlign::Right ? int(std::lround(free))
                                                : int(std::lround(free / 2));
        int y = int(i) * skip;
        // Order matters: shadow first, then outline, then fill, each covering the one before. The
        // fill sits at o, so the outline, starting at 0, surrounds it evenly, and the shadow lies
        // d further right and down.
        if (d > 0)
            Blit(RenderLine(font, font, line, effect, spacing, 0), out, x + o + d, y + o + d,
                 Uint8(std::lround(Clamp(effectColor.a, 0, 1) * 255)));
        if (outlineFont)
            Blit(RenderLine(outlineFont, font, line, effect, spacing, 2 * o), out, x, y);
        Blit(RenderLine(font, font, line, fill, spacing, 0), out, x + o, y + o);
    }
    PixelImage image{out->w, out->h, std::vector<std::uint32_t>(size_t(out->w) * size_t(out->h))};
    // Copied row by row because a surface's pitch may exceed width * 4 bytes, while the image is
    // tightly packed.
    for (int row = 0; row < out->h; ++row)
        std::memcpy(&image.argb[size_t(row) * size_t(out->w)],
                    static_cast<const Uint8*>(out->pixels) + row * out->pitch, size_t(out->w) * 4);
    SDL_FreeSurface(out);
    return image;
}

}  // namespace vh
