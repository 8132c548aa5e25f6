/*
 * Computes grid cells on request and stores no layout. RectTransform asks CellRectOf for its cell
 * while it is laid out, and the result replaces its anchors. CellRectOf and PreferredSize share
 * LaidOutChildren and Columns, so the measured size and the placed cells agree.
 */
#include "engine/ui/grid_layout_group.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vh {

std::vector<const RectTransform*> GridLayoutGroup::LaidOutChildren() const {
    std::vector<const RectTransform*> out;
    // Child order decides the cell; inactive children and those without a RectTransform leave no
    // gap.
    for (const auto& child : gameObject().children())
        if (child->activeSelf())
            if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

int GridLayoutGroup::Columns(int cells, float width) const {
    int count = std::max(constraintCount, 1);
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            return count;
        case GridConstraint::FixedRowCount:
            // Rounds up: 7 cells in 3 rows need (7 + 2) / 3 = 3 columns.
            return std::max(1, (cells + count - 1) / count);
        case GridConstraint::Flexible:
            break;
    }
    // n columns have only n - 1 gaps, so one extra gap is added to make each column a full step.
    // With width 320, cells of 100 and gaps of 10, 330 / 110 gives 3.
    float inner = width - Pad(0) - Pad(2) + spacing.x;
    float step = cellSize.x + spacing.x;
    // The small addition keeps an exact fit from losing a column to float rounding; a step of zero
    // or less gives one column.
    return step > 0 ? std::max(1, int(std::floor(inner / step + 1e-4f))) : 1;
}

Vec2 GridLayoutGroup::PreferredSize(float width) const {
    int cells = int(LaidOutChildren().size());
    int cols = Columns(cells, width);
    int rows = cells > 0 ? (cells + cols - 1) / cols : 0;
    int usedCols = std::min(cols, cells);
    auto extent = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0; };
    return {Pad(0) + Pad(2) + extent(usedCols, cellSize.x, spacing.x),
            Pad(1) + Pad(3) + extent(rows, cellSize.y, spacing.y)};
}

std::optional<UiRect> GridLayoutGroup::CellRectOf(const RectTransform& child,
                                                  const UiRect& groupRect) const {
    auto children = LaidOutChildren();
    auto it = std::find(children.begin(), children.end(), &child);
    if (it == children.end()) return std::nullopt;
    const int index = int(it - children.begin());
    const int cells = int(children.size());
    const float s = child.CanvasScale();
    // The group rectangle is in pixels while cells, gaps and padding are canvas units, so the
    // maths runs unscaled and the result is scaled back at the end.
    const float width = s > 0 ? groupRect.w / s : 0, height = s > 0 ? groupRect.h / s : 0;
    const int cols = Columns(cells, width);
    const int rows = (cells + cols - 1) / cols;
    const int col = index % cols, row = index / cols;

    // The block of used cells, aligned inside the padded area.
    int usedCols = std::min(cols, cells);
    float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    float freeW = width - Pad(0) - Pad(2) - blockW, freeH = height - Pad(1) - Pad(3) - blockH;
    // The enum runs row by row, three per row: MiddleRight is 5, so 5 % 3 = 2 gives ax 1 and 5 / 3
    // = 1 gives ay 0.5. Reordering it would break this.
    int align = int(childAlignment);
    float ax = (align % 3) * 0.5f, ay = (align / 3) * 0.5f;
    float x = Pad(0) + freeW * ax + col * (cellSize.x + spacing.x);
    float y = Pad(1) + freeH * ay + row * (cellSize.y + spacing.y);
    return UiRect{groupRect.x + x * s, groupRect.y + y * s, cellSize.x * s, cellSize.y * s};
}

void GridLayoutGroup::Reflect(Reflector& r) {
    r.Field("cellSize", cellSize);
    r.Field("spacing", spacing);
    r.Field("padding", padding);
    r.Field("constraint", constraint);
    r.Field("constraintCount", constraintCount);
    r.Field("childAlignment", childAlignment);
}

}  // namespace vh
