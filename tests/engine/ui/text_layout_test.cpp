#include "engine/ui/text_layout.hpp"

#include <gtest/gtest.h>

#include "engine/platform/assets.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

// Every character (code point) is as wide as the font size; lines are 1.5 sizes high.
TextMetrics Monospace() {
    TextMetrics m;
    m.width = [](std::string_view s, int px) {
        size_t points = 0;
        for (unsigned char c : s) points += (c & 0xC0) != 0x80;
        return float(points) * px;
    };
    m.lineHeight = [](int px) { return px * 1.5f; };
    return m;
}

using Lines = std::vector<std::string>;

TEST(TextLayout, BreaksAtBrAndWrapsAtSpaces) {
    struct Case {
        std::string text;
        float width;
        Lines lines;
    } cases[] = {
        {"STAGE<br>1", 100, {"STAGE", "1"}},
        {"a<br><br>b", 100, {"a", "", "b"}},
        {"two\nlines", 100, {"two", "lines"}},
        {"the quick brown fox", 9, {"the quick", "brown fox"}},
        {"the quick brown fox", 100, {"the quick brown fox"}},
        // A word wider than the box is cut between characters.
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        // CJK text has no spaces: it breaks between any two characters.
        {"\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c",
         3,
         {"\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96", "\xe7\x95\x8c"}},
    };
    for (const Case& c : cases) {
        TextBlock b = LayOutText(c.text, c.width, 1000, 1, false, 1, 1, Monospace());
        EXPECT_EQ(b.lines, c.lines) << c.text;
    }
}

TEST(TextLayout, AutoSizePicksTheLargestSizeThatFits) {
    struct Case {
        std::string text;
        float boxW, boxH;
        int min, max, want;
    } cases[] = {
        {"SCORE", 100, 100, 10, 72, 20},    // 5 chars across 100 px
        {"SCORE", 1000, 30, 10, 72, 20},    // one line 1.5 * size high in 30 px
        {"SCORE", 1000, 1000, 10, 72, 72},  // never above the maximum
        {"SCORE", 20, 20, 10, 72, 10},      // nothing fits: the minimum
        {"A<br>B", 100, 60, 10, 72, 20},    // two lines: 2 * 1.5 * 20 = 60
    };
    for (const Case& c : cases) {
        TextBlock b = LayOutText(c.text, c.boxW, c.boxH, 36, true, c.min, c.max, Monospace());
        EXPECT_EQ(b.pixelSize, c.want) << c.text << " in " << c.boxW << "x" << c.boxH;
    }
}

TEST(TextLayout, LabelUsesCanvasScaleAndMarginsWithTheRealFont) {
    TestWorld t(VORNHOLD_ASSETS_DIR);
    SetScreen(t.world, 1280, 720);
    Canvas* canvas = MakeCanvas(t.world, 1);
    RectTransform* rt = MakeElement(canvas->gameObject(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f},
                                    {0.5f, 0.5f}, {}, {600, 120});
    auto* label = rt->gameObject().AddComponent<Text>();
    label->text = "LEVEL COMPLETE<br>WELL DONE";
    label->autoSize = true;
    label->fontSizeMin = 10;
    label->fontSizeMax = 200;
    label->margin = {20, 10, 20, 10};
    TextBlock b = label->Layout();
    ASSERT_EQ(b.lines.size(), 2u);
    float s = 720.f / 1080;
    EXPECT_LE(b.height, (120 - 20) * s + 0.5f);
    EXPECT_LE(b.width, (600 - 40) * s + 0.5f);
    EXPECT_GT(b.pixelSize, 15) << "fills most of the box";
    EXPECT_FALSE(t.LogContains("Missing font"));
}

}  // namespace
}  // namespace vh::test
