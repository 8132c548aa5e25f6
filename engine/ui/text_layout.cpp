/*
 * Breaks a string into lines for a box and, with autoSize, finds the pixel size by trial.
 * LayOutText runs Wrap for each size it tries; Wrap splits the text into paragraphs, wraps them in
 * turn and measures the outcome. Widths and heights come solely from the caller's TextMetrics, so
 * no font is touched here and no state stays between calls.
 */
#include "engine/ui/text_layout.hpp"

#include <algorithm>

#include "engine/core/utf8.hpp"

namespace vh {

std::vector<std::string> SplitParagraphs(const std::string& text) {
    // Starting with one entry keeps empty text as one empty paragraph, and a break at the end adds
    // another.
    std::vector<std::string> out(1);
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 4, "<br>") == 0) {
            out.emplace_back();
            i += 4;
        } else if (text[i] == '\n') {
            out.emplace_back();
            ++i;
        } else {
            out.back() += text[i++];
        }
    }
    return out;
}

namespace {

// Scripts written without spaces (CJK) break anywhere; others only at spaces.
bool BreaksAnywhere(std::string_view word) {
    // A single character below the limit makes the whole word count as spaced script, so CJK text
    // with an ASCII comma inside does too.
    for (std::string_view cp : Utf8Split(word))
        if (Utf8Decode(cp) < 0x2E80) return false;
    return true;
}

// Greedy wrap of one paragraph.
void WrapParagraph(std::string_view paragraph, float maxWidth,
                   const std::function<float(std::string_view)>& width,
                   std::vector<std::string>& out, bool& wordsCut) {
    std::string line;
    auto fits = [&](const std::string& candidate) { return width(candidate) <= maxWidth; };
    size_t i = 0;
    // The <= lets an empty paragraph, or the end after a trailing space, pass through once as an
    // empty word.
    while (i <= paragraph.size()) {
        size_t end = paragraph.find(' ', i);
        if (end == std::string_view::npos) end = paragraph.size();
        std::string_view word = paragraph.substr(i, end - i);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (fits(candidate)) {
            line = std::move(candidate);
        } else {
            if (!line.empty()) out.push_back(std::move(line));
            // The string was just moved from, so its content is unspecified until cleared.
            line.clear();
            // Too wide alone: cut between characters.
            if (!fits(std::string(word)) && !BreaksAnywhere(word)) wordsCut = true;
            for (std::string_view cp : Utf8Split(word)) {
                std::string longer = line + std::string(cp);
                // A line takes at least one character even if that is wider than the box;
                // otherwise empty lines would be pushed.
                if (!line.empty() && !fits(longer)) {
                    out.push_back(std::move(line));
                    line = std::string(cp);
                } else {
                    line = std::move(longer);
                }
            }
        }
        i = end + 1;
    }
    // Also runs for an empty paragraph, so "a<br><br>b" keeps its blank middle line.
    out.push_back(std::move(line));
}

TextBlock Wrap(const std::string& text, float boxWidth, int px, const TextMetrics& m) {
    TextBlock block;
    block.pixelSize = px;
    auto width = [&](std::string_view s) { return m.width(s, px); };
    for (const std::string& p : SplitParagraphs(text))
        WrapParagraph(p, boxWidth, width, block.lines, block.wordsCut);
    for (const std::string& line : block.lines) block.width = std::max(block.width, width(line));
    block.height = m.lineHeight(px) * float(block.lines.size());
    return block;
}

}  // namespace

TextBlock LayOutText(const std::string& text, float boxWidth, float boxHeight, int pixelSize,
                     bool autoSize, int minSize, int maxSize, const TextMetrics& metrics) {
    if (!autoSize) return Wrap(text, boxWidth, std::max(pixelSize, 1), metrics);
    // Swapped limits collapse to the smaller one: min 40 and max 20 search only 20.
    int lo = std::max(1, std::min(minSize, maxSize)), hi = std::max(lo, maxSize);
    auto fits = [&](const TextBlock& b) {
        return !b.wordsCut && b.height <= boxHeight + 0.5f && b.width <= boxWidth + 0.5f;
    };
    TextBlock best = Wrap(text, boxWidth, lo, metrics);
    // If the smallest size overflows, it is still returned, cut words included.
    if (!fits(best)) return best;
    // Larger sizes never fit better, so the largest fitting one is found by halving.
    while (lo < hi) {
        // Rounding up makes the search end: with lo 40 and hi 41, rounding down would try 40 again
        // and again. From 10 to 72 the first try is 41, leaving 41..72 or 10..40.
        int mid = (lo + hi + 1) / 2;
        TextBlock b = Wrap(text, boxWidth, mid, metrics);
        if (fits(b)) {
            lo = mid;
            best = std::move(b);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

}  // namespace vh
