/*
 * Draws a sprite as one, up to nine, or one cropped rectangle through the painter. Paint settles
 * the rectangle and texture first, then hands both to the method for the image type. Rectangles
 * are local, placed around the element's pivot with y down, while source rectangles are in sprite
 * pixels.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_painter.hpp"

namespace vh {

void Image::Paint(UiPainter& painter) {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt || color.a <= 0) return;
    UiRect rect = rt->LocalRect();
    SpriteTexture tex;
    if (!sprite.assetName.empty()) tex = painter.renderer().FindSprite(sprite.assetName);
    // A negative id means there is no texture to draw, so the whole rectangle gets the plain
    // colour and aspect and type are ignored.
    if (tex.id < 0) {
        painter.DrawLocal(rect, -1, {}, color);
        return;
    }
    if (preserveAspect && tex.width > 0 && tex.height > 0) {
        // The smaller ratio wins: a 200x50 sprite in a 100x100 rectangle gets 0.5, so it is drawn
        // 100x25, centred with 37.5 above and below.
        float fit = std::min(rect.w / tex.width, rect.h / tex.height);
        float w = tex.width * fit, h = tex.height * fit;
        rect = {rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h};
    }
    switch (type) {
        case ImageType::Sliced:
            PaintSliced(painter, rect, tex.id, tex.width, tex.height);
            break;
        case ImageType::Filled:
            PaintFilled(painter, rect, tex.id, tex.width, tex.height);
            break;
        case ImageType::Simple:
            painter.DrawLocal(rect, tex.id, {}, color);
            break;
    }
}

void Image::PaintSliced(UiPainter& painter, const UiRect& rect, int texture, int width,
                        int height) {
    // Missing entries and negative borders count as zero.
    auto edge = [&](size_t i) { return i < border.size() ? std::max(border[i], 0.f) : 0.f; };
    float l = edge(0), t = edge(1), r = edge(2), b = edge(3);
    // Corners keep one sprite pixel per canvas unit, shrunk together when the rectangle is
    // too small for them.
    float scale = gameObject().GetComponent<RectTransform>()->CanvasScale();
    // With left and right borders of 20, scale 2 and a width of 60, fit is 60 / 80 = 0.75 and each
    // corner is 30 wide, so they just meet. The 1e-3 floor avoids dividing by zero when there are
    // no borders.
    float fit = std::min({1.f, rect.w / std::max((l + r) * scale, 1e-3f),
                          rect.h / std::max((t + b) * scale, 1e-3f)});
    float dl = l * scale * fit, dr = r * scale * fit, dt = t * scale * fit, db = b * scale * fit;
    // Four cut lines per axis bound three strips; source and target use the same indices, so each
    // piece lands in its matching slot.
    const float srcX[4] = {0, l, width - r, float(width)};
    const float srcY[4] = {0, t, height - b, float(height)};
    const float dstX[4] = {rect.x, rect.x + dl, rect.right() - dr, rect.right()};
    const float dstY[4] = {rect.y, rect.y + dt, rect.bottom() - db, rect.bottom()};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            PixelRect src{int(srcX[col]), int(srcY[row]), int(srcX[col + 1] - srcX[col]),
                          int(srcY[row + 1] - srcY[row])};
            UiRect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            // A zero border leaves a strip without source pixels.
            if (src.Empty()) continue;
            painter.DrawLocal(dst, texture, src, color);
        }
}

void Image::PaintFilled(UiPainter& painter, const UiRect& rect, int texture, int width,
                        int height) {
    // Rectangle and source are cut by the same fraction, so the sprite is cropped, not squashed.
    float f = Clamp(fillAmount, 0, 1);
    if (f <= 0) return;
    bool fromStart = fillOrigin == FillOrigin::LeftOrBottom;
    UiRect dst = rect;
    PixelRect src{0, 0, width, height};
    if (fillMethod == FillMethod::Horizontal) {
        dst.w = rect.w * f;
        // At least one pixel column stays, since a tiny fraction would round to an empty source.
        // For width 64 and f 0.25 this is 16, and filling from the right starts at 48.
        src.w = std::max(1, int(std::lround(width * f)));
        if (!fromStart) {
            dst.x = rect.right() - dst.w;
            src.x = width - src.w;
        }
    } else {
        dst.h = rect.h * f;
        src.h = std::max(1, int(std::lround(height * f)));
        // Screen y points down: "from the bottom" keeps the lower part.
        if (fromStart) {
            dst.y = rect.bottom() - dst.h;
            src.y = height - src.h;
        }
    }
    painter.DrawLocal(dst, texture, src, color);
}

void Image::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("sprite", sprite);
    r.Field("imageType", type);  // "type" names the component in scene files
    r.Field("preserveAspect", preserveAspect);
    r.Field("border", border);
    r.Field("fillMethod", fillMethod);
    r.Field("fillOrigin", fillOrigin);
    r.Field("fillAmount", fillAmount);
}

}  // namespace vh
