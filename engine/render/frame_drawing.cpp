#include "engine/render/frame_drawing.hpp"

#include <algorithm>
#include <cmath>

namespace vh {
namespace {

constexpr float kPixelsPerUnit = 100;

// Unturned quads snap their edges to whole pixels, so pieces that meet (tiles, 9-slices)
// share the edge pixel instead of leaving a gap between them. False when nothing is left.
bool SnapToPixels(ScreenRect& r) {
    const float x0 = std::floor(r.x + 0.5f), y0 = std::floor(r.y + 0.5f);
    const float x1 = std::floor(r.right() + 0.5f), y1 = std::floor(r.bottom() + 0.5f);
    if (x1 <= x0 || y1 <= y0) return false;
    r = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// Where an item can put pixels: a turned one stays within the circle its corners sweep
// about the centre (plus a pixel either side for rounding).
ScreenRect Reach(const DrawItem& item) {
    if (item.angle == 0) return item.dest;
    const float cx = item.dest.x + item.centre.x, cy = item.dest.y + item.centre.y;
    const float r = std::hypot(std::max(item.centre.x, item.dest.w - item.centre.x),
                               std::max(item.centre.y, item.dest.h - item.centre.y)) +
                    1;
    return {cx - r, cy - r, 2 * r, 2 * r};
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

ScreenRect ToScreenRect(const PixelRect& r) {
    return {float(r.x), float(r.y), float(r.w), float(r.h)};
}

bool FullAlpha(float a) {
    return std::lround(Clamp(a, 0, 1) * 255) == 255;
}

class Resolver {
  public:
    Resolver(const FrameView& view, FrameDrawing& out) : view_(view), out_(out) {
        screen_ = {0, 0, view.width, view.height};
    }

    void Add(const DrawCommand& d, const SpriteTexture& tex) {
        const bool fill = tex.id < 0;
        PixelRect src = fill               ? PixelRect{0, 0, 1, 1}
                        : d.region.Empty() ? PixelRect{0, 0, tex.width, tex.height}
                                           : d.region;
        const bool world = d.space == DrawSpace::World;
        const float unit = world ? view_.pixelsPerUnit : 1;
        const Vec2 natural = world ? Vec2{src.w / kPixelsPerUnit, src.h / kPixelsPerUnit}
                                   : Vec2{float(src.w), float(src.h)};
        const Vec2 size = (d.size.x == 0 && d.size.y == 0) ? natural : d.size;
        const Vec2 scale{std::fabs(d.scale.x), std::fabs(d.scale.y)};
        const Vec2 px{size.x * scale.x * unit, size.y * scale.y * unit};
        if (px.x <= 0 || px.y <= 0) return;

        DrawItem item;
        item.texture = fill ? -1 : tex.id;
        item.flipX = d.flipX != (d.scale.x < 0);
        item.flipY = d.flipY != (d.scale.y < 0);
        item.color = d.color;
        item.clip = d.clip;
        item.angle = -d.rotation;
        const Vec2 pivot{item.flipX ? 1 - d.pivot.x : d.pivot.x,
                         item.flipY ? 1 - d.pivot.y : d.pivot.y};
        const Vec2 at = world ? view_.ToScreen(d.position) : d.position;
        const ScreenRect quad{at.x - pivot.x * px.x, at.y - (1 - pivot.y) * px.y, px.x, px.y};

        if (d.tiled && !fill) {
            AddTiles(item, tex, src, quad, at,
                     {natural.x * scale.x * unit, natural.y * scale.y * unit});
            return;
        }
        item.source = src;
        item.dest = quad;
        item.centre = {pivot.x * px.x, (1 - pivot.y) * px.y};
        Place(item, tex);
    }

    // What later draws hide of earlier ones, found from the last draw back.
    void LeaveOutWhatIsHidden() {
        std::vector<DrawItem>& items = out_.items;
        std::vector<DrawItem> kept;
        kept.reserve(items.size());
        float hiddenFrom = screen_.h;  // rows from here down are covered by later draws
        for (size_t end = items.size(); end > 0;) {
            // Pieces side by side along the same rows hide together.
            size_t begin = end - 1;
            while (begin > 0 && SameRows(items[begin - 1], items[end - 1])) --begin;
            for (size_t i = end; i-- > begin;)
                if (CutAbove(items[i], hiddenFrom)) kept.push_back(items[i]);
            const DrawItem& last = items[end - 1];
            if (last.opaqueFrom < last.dest.bottom() && last.dest.bottom() >= hiddenFrom &&
                SpanTheWidth(items, begin, end))
                hiddenFrom = std::min(hiddenFrom, std::max(last.opaqueFrom, 0.f));
            end = begin;
        }
        items.assign(kept.rbegin(), kept.rend());
        out_.clear = hiddenFrom > 0;
    }

  private:
    // Tiles start at the bottom-left corner; the last ones are cut, not squeezed.
    void AddTiles(DrawItem item, const SpriteTexture& tex, PixelRect src, ScreenRect quad,
                  Vec2 pivot, Vec2 tile) {
        if (tile.x < 1 || tile.y < 1) return;
        item.tilePiece = true;
        const float bottom = quad.bottom();
        for (float y = 0; y < quad.h - 0.01f; y += tile.y) {
            const float h = std::min(tile.y, quad.h - y);
            for (float x = 0; x < quad.w - 0.01f; x += tile.x) {
                const float w = std::min(tile.x, quad.w - x);
                PixelRect part{src.x, src.y + int(std::lround(src.h * (1 - h / tile.y))),
                               std::max(1, int(std::lround(src.w * w / tile.x))),
                               std::max(1, int(std::lround(src.h * h / tile.y)))};
                // Rasterised art fades out in its outermost column; joins skip it.
                if (part.w > 4) {
                    part.x += 1;
                    part.w -= 2;
                }
                item.source = part;
                item.dest = {quad.x + x, bottom - y - h, w, h};
                item.centre = {pivot.x - item.dest.x, pivot.y - item.dest.y};
                Place(item, tex);
            }
        }
    }

    void Place(DrawItem item, const SpriteTexture& tex) {
        if (item.angle == 0 && !SnapToPixels(item.dest)) return;
        const ScreenRect reach = Reach(item);
        if (!Overlap(reach, screen_)) return;
        if (!item.clip.Empty() && !Overlap(reach, ToScreenRect(item.clip))) return;
        item.opaqueFrom = OpaqueFrom(item, tex);
        out_.items.push_back(item);
    }

    // The first screen row of the item's opaque lower rows (none: past its bottom).
    static float OpaqueFrom(const DrawItem& item, const SpriteTexture& tex) {
        constexpr float kNone = 1e30f;
        if (item.angle != 0 || item.flipY || !item.clip.Empty() || !FullAlpha(item.color.a))
            return kNone;
        if (item.texture < 0) return item.dest.y;
        const PixelRect& s = item.source;
        const int firstOpaque = std::max(s.y, tex.height - tex.opaqueRowsBelow);
        if (firstOpaque >= s.y + s.h) return kNone;
        // Scaled, a row samples about the source row at its centre; a row more is safe.
        const float rows = float(firstOpaque - s.y) * item.dest.h / float(s.h);
        return item.dest.y + (firstOpaque == s.y ? 0 : std::ceil(rows) + 1);
    }

    static bool SameRows(const DrawItem& a, const DrawItem& b) {
        return a.dest.y == b.dest.y && a.dest.h == b.dest.h && a.opaqueFrom == b.opaqueFrom &&
               a.opaqueFrom < a.dest.bottom();
    }

    bool SpanTheWidth(const std::vector<DrawItem>& items, size_t begin, size_t end) const {
        std::vector<std::pair<float, float>> spans;
        for (size_t i = begin; i < end; ++i)
            spans.emplace_back(items[i].dest.x, items[i].dest.right());
        std::sort(spans.begin(), spans.end());
        float reached = 0;
        for (const auto& [from, to] : spans) {
            if (from > reached) return false;
            reached = std::max(reached, to);
        }
        return reached >= screen_.w;
    }

    // Cuts the item to the rows above hiddenFrom; false when nothing of it is left.
    bool CutAbove(DrawItem& item, float hiddenFrom) const {
        const ScreenRect reach = Reach(item);
        if (reach.y >= hiddenFrom) return false;
        if (hiddenFrom >= screen_.h || reach.bottom() <= hiddenFrom) return true;
        ScreenRect visible = item.clip.Empty() ? screen_ : ToScreenRect(item.clip);
        visible.h = std::min(visible.bottom(), hiddenFrom) - visible.y;
        if (visible.h <= 0) return false;
        item.clip = {int(visible.x), int(visible.y), int(visible.w), int(visible.h)};
        return true;
    }

    const FrameView& view_;
    FrameDrawing& out_;
    ScreenRect screen_;
};

}  // namespace

FrameDrawing ResolveDraws(const std::vector<DrawCommand>& sorted, const FrameView& view,
                          const std::function<SpriteTexture(int)>& describe) {
    FrameDrawing out;
    out.width = int(view.width);
    out.height = int(view.height);
    out.background = view.background;
    Resolver resolver(view, out);
    for (const DrawCommand& d : sorted) {
        // Without a camera there is no world view; the interface still shows.
        if (d.space == DrawSpace::World && !view.hasCamera) continue;
        resolver.Add(d, d.texture < 0 ? SpriteTexture{} : describe(d.texture));
    }
    resolver.LeaveOutWhatIsHidden();
    return out;
}

}  // namespace vh
