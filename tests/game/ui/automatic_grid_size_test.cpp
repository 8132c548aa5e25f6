/*
 * Checks the cell size first as a plain calculation, then as the component applies it to a grid in
 * a scene. On each axis the gaps between cells come off the size and the rest is divided evenly.
 * The component measures once per enabling, so the scene test switches the grid off and on to get
 * a new size.
 */
#include "game/ui/automatic_grid_size.hpp"

#include <gtest/gtest.h>

#include "engine/scene/world.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

TEST(GridCellSize, FillsTheRectangleWithItsSpacing) {
    const struct {
        Vec2 size, spacing;
        int rows, columns;
        Vec2 cell;
    } cases[] = {
        {{300, 100}, {15, 0}, 1, 3, {90, 100}},
        {{300, 200}, {15, 10}, 2, 3, {90, 95}},
        {{1000, 600}, {0, 0}, 3, 5, {200, 200}},
        {{250, 90}, {20, 20}, 1, 1, {250, 90}},
    };
    // Second row: (300 - 2 * 15) / 3 = 90 wide and (200 - 10) / 2 = 95 high. With a single row and
    // column there is no gap, so the spacing of 20 takes nothing away.
    for (const auto& c : cases) {
        Vec2 cell = GridCellSize(c.size, c.spacing, c.rows, c.columns);
        EXPECT_FLOAT_EQ(cell.x, c.cell.x);
        EXPECT_FLOAT_EQ(cell.y, c.cell.y);
    }
}

// The fixture grid: 300 x 200, spacing (15, 10), 3 columns and rows 0 in the scene.
TEST(AutomaticGridSize, SizesTheGridAtTheEndOfTheFrameItIsEnabled) {
    TestWorld t(std::string(VORNHOLD_TEST_DATA) + "/presentation");
    t.world.scenes().LoadScene("Grid");
    t.world.scenes().ProcessOperations();
    GameObject* grid = t.world.Find("Canvas/Grid");
    ASSERT_NE(grid, nullptr);
    auto* layout = grid->GetComponent<GridLayoutGroup>();
    auto* sizer = grid->GetComponent<AutomaticGridSize>();
    t.Frames(1);
    EXPECT_EQ(sizer->rows, 1);  // 0 counts as 1, and is stored so
    EXPECT_FLOAT_EQ(layout->cellSize.x, 90);
    EXPECT_FLOAT_EQ(layout->cellSize.y, 200);

    // A later change of the rectangle counts from the next enabling on.
    grid->GetComponent<RectTransform>()->sizeDelta = {600, 200};
    t.Frames(1);
    EXPECT_FLOAT_EQ(layout->cellSize.x, 90);
    // Enabling it again makes the new width count: (600 - 2 * 15) / 3 = 190.
    grid->SetActive(false);
    grid->SetActive(true);
    t.Frames(1);
    EXPECT_FLOAT_EQ(layout->cellSize.x, 190);
}

}  // namespace
}  // namespace vh::test
