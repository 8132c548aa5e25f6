#pragma once
// How a laid-out label turns into pixels: its font, spacing, colours and effect.
#include <SDL.h>

#include <string>
#include <utility>

#include "engine/math/vec.hpp"
#include "engine/render/pixel_image.hpp"
#include "engine/ui/text_layout.hpp"

namespace vh {

enum class TextAlign;

struct TextStyle {
    std::string fontFile;        // as FontLibrary::FileFor chose it
    float characterSpacing = 0;  // hundredths of the font size
    float wordSpacing = 0;
    Color color{};
    bool outline = false;
    bool shadow = false;
    Color effectColor{};
    TextAlign alignment{};

    // Reads the effect from a material name ("Outline", "TitleShadow", ...).
    void SetEffectsFrom(const std::string& material);
    // Measuring with the style's font and spacing.
    TextMetrics Metrics() const;
    // Effect sizes in pixels for a font size.
    int OutlinePixels(int pixelSize) const;
    int ShadowPixels(int pixelSize) const;
    // Identifies the rendered pixels of a block in this style.
    std::string Key(const TextBlock& block) const;
    // Width and height of the block's pixels, effects included; 0 x 0 when there is no font.
    // Known before the pixels are made, so a label can be placed without them.
    std::pair<int, int> RenderedSize(const TextBlock& block) const;
    // The block's pixels, lines aligned, at RenderedSize; empty when there is no font.
    PixelImage Render(const TextBlock& block) const;
};

}  // namespace vh
