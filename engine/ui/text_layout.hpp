#pragma once
// Breaking a label's text into lines and finding the font size that fits its box.
// "<br>" and newlines end a line; lines wrap at spaces, and a word wider than the box
// (or CJK text without spaces) wraps between characters.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

struct TextMetrics {
    // Width of one line in pixels at a font size in pixels, spacing included.
    std::function<float(std::string_view line, int pixelSize)> width;
    std::function<float(int pixelSize)> lineHeight;
};

struct TextBlock {
    int pixelSize = 0;
    std::vector<std::string> lines;
    float width = 0, height = 0;
    bool wordsCut = false;  // a word of a spaced script had to be cut
};

// The text between line breaks.
std::vector<std::string> SplitParagraphs(const std::string& text);
// Wrapped at pixelSize; with autoSize the largest size in [minSize, maxSize] whose
// lines fit the box without cutting words, or minSize when none does.
TextBlock LayOutText(const std::string& text, float boxWidth, float boxHeight, int pixelSize,
                     bool autoSize, int minSize, int maxSize, const TextMetrics& metrics);

}  // namespace vh
