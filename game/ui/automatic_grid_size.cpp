/*
 * Computes a cell size from the object's rectangle and writes it to its GridLayoutGroup. Enabling
 * starts a coroutine that waits for the end of the frame before measuring, so cellSize changes
 * only after OnEnable has returned.
 */
#include "game/ui/automatic_grid_size.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vh {

// Takes the gaps off first, one fewer than the cells: width 320, 3 columns and spacing 10 give
// (320 - 20) / 3 = 100.
Vec2 GridCellSize(Vec2 size, Vec2 spacing, int rows, int columns) {
    return {(size.x - float(columns - 1) * spacing.x) / float(columns),
            (size.y - float(rows - 1) * spacing.y) / float(rows)};
}

void AutomaticGridSize::OnEnable() {
    StartCoroutine(RefreshGrid());
}

Co AutomaticGridSize::RefreshGrid() {
    // By the end of the frame the layout has its final rectangle.
    co_await EndOfFrame();
    // Zero rows or columns would make GridCellSize divide by zero.
    if (rows < 1) rows = 1;
    if (columns < 1) columns = 1;
    auto* grid = gameObject().GetComponent<GridLayoutGroup>();
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!grid || !rect) {
        Log::Warning("AutomaticGridSize on \"" + gameObject().Path() +
                     "\" needs a GridLayoutGroup and a RectTransform");
        co_return;
    }
    grid->cellSize = GridCellSize(rect->Size(), grid->spacing, rows, columns);
}

void AutomaticGridSize::Reflect(Reflector& r) {
    r.Field("rows", rows);
    r.Field("columns", columns);
}

}  // namespace vh
