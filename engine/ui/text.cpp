/*
 * Draws a text label and reports how it is laid out. Layout and Paint take the same path: TextBox
 * gives the drawing area in pixels, StyleOf gathers the look, and LayOut breaks the lines at a
 * pixel size. Paint then asks the renderer for a texture stored under the style's key and places
 * it in the box by alignment. Nothing is cached in the label itself, so a changed field shows at
 * the next call.
 */
#include "engine/ui/text.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/font_library.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_style.hpp"
#include "engine/ui/ui_painter.hpp"

namespace vh {
namespace {

// Without a RectTransform a label gets the default Box: an empty rectangle at scale 1.
struct Box {
    UiRect rect;  // local pixels around the pivot, margins taken off
    float scale = 1;
};

Box TextBox(Text& t) {
    auto* rt = t.gameObject().GetComponent<RectTransform>();
    if (!rt) return {};
    Box box{rt->LocalRect(), rt->CanvasScale()};
    // Margins are scaled to pixels, and entries absent from a short list count as 0. At scale 2,
    // margins 10, 5, 10, 5 turn a 200 x 100 pixel rectangle into 160 x 80.
    auto m = [&](size_t i) { return i < t.margin.size() ? t.margin[i] * box.scale : 0; };
    box.rect = {box.rect.x + m(0), box.rect.y + m(1), std::max(0.f, box.rect.w - m(0) - m(2)),
                std::max(0.f, box.rect.h - m(1) - m(3))};
    return box;
}

TextStyle StyleOf(const Text& t) {
    TextStyle style;
    style.fontFile = FontLibrary::Shared().FileFor(t.font, t.text);
    style.characterSpacing = t.characterSpacing;
    style.wordSpacing = t.wordSpacing;
    style.color = t.color;
    style.effectColor = t.effectColor;
    style.alignment = t.alignment;
    style.SetEffectsFrom(t.material);
    return style;
}

// Rounds to whole pixels but never below 1: 36 units at scale 1.5 give 54.
int Pixels(float canvasUnits, float scale) {
    return std::max(1, int(std::lround(canvasUnits * scale)));
}

TextBlock LayOut(Text& t, const Box& box, const TextStyle& style) {
    return LayOutText(t.text, box.rect.w, box.rect.h, Pixels(t.fontSize, box.scale), t.autoSize,
                      Pixels(t.fontSizeMin, box.scale), Pixels(t.fontSizeMax, box.scale),
                      style.Metrics());
}

}  // namespace

TextBlock Text::Layout() {
    return LayOut(*this, TextBox(*this), StyleOf(*this));
}

void Text::Paint(UiPainter& painter) {
    if (text.empty() || color.a <= 0) return;
    Box box = TextBox(*this);
    if (box.scale <= 0) return;
    TextStyle style = StyleOf(*this);
    TextBlock block = LayOut(*this, box, style);
    const auto [width, height] = style.RenderedSize(block);
    if (width == 0) return;
    // Made when a draw of it first shows, or ahead between frames: not for labels hidden
    // behind others (a menu built under the loading screen).
    SpriteTexture tex = painter.renderer().KeyedTexture(
        style.Key(block), width, height, [style, block] { return style.Render(block); });
    // DrawLocal takes -1 as a solid fill, so going on with a negative id could paint a plain
    // rectangle over the label.
    if (tex.id < 0) return;
    // The block sits in the box by the alignment; its effect padding hangs right and down.
    const UiRect& r = box.rect;
    // Alignment uses the size without effects, so an outline or shadow doesn't shift the letters.
    // At 50 pixels with both, pad is 2 * 4 + 3 = 11.
    int pad = 2 * style.OutlinePixels(block.pixelSize) + style.ShadowPixels(block.pixelSize);
    float inner = float(tex.width - pad);
    float x = alignment == TextAlign::Left    ? r.x
              : alignment == TextAlign::Right ? r.right() - inner
                                              : r.x + (r.w - inner) / 2;
    float innerH = float(tex.height - pad);
    float y = verticalAlignment == TextVerticalAlign::Top      ? r.y
              : verticalAlignment == TextVerticalAlign::Bottom ? r.bottom() - innerH
                                                               : r.y + (r.h - innerH) / 2;
    // Render puts the letters o pixels in from the texture's top-left, so the quad starts that
    // much earlier. The texture's fill is opaque; the label's alpha comes in here as the tint.
    float o = float(style.OutlinePixels(block.pixelSize));
    painter.DrawLocal({x - o, y - o, float(tex.width), float(tex.height)}, tex.id, {},
                      {1, 1, 1, color.a});
}

void Text::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("text", text);
    r.Field("font", font);
    r.Field("material", material);
    r.Field("fontSize", fontSize);
    r.Field("autoSize", autoSize);
    r.Field("fontSizeMin", fontSizeMin);
    r.Field("fontSizeMax", fontSizeMax);
    r.Field("alignment", alignment);
    r.Field("verticalAlignment", verticalAlignment);
    r.Field("margin", margin);
    r.Field("characterSpacing", characterSpacing);
    r.Field("wordSpacing", wordSpacing);
    r.Field("effectColor", effectColor);
}

}  // namespace vh
