/*
 * Checks where a grid puts its children and how a scroll rect moves, limits and glides its
 * content. Each fixture builds a small canvas in code, and the tests read the results through
 * ScreenRect. Screen y grows downward while anchored y grows upward, which is why an offset of
 * -100 appears as 100 on the screen. Only the fling test steps frames, so elsewhere ScreenRect has
 * to reflect the latest settings by itself.
 */
#include <gtest/gtest.h>

#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

// A 1920x1080 screen: one canvas unit is one pixel.
class GridTest : public ::testing::Test {
  protected:
    GridTest() {
        SetScreen(t.world, 1920, 1080);
        canvas = MakeCanvas(t.world);
        // Anchors and pivot are all the top-left corner, so the grid starts at screen point (100,
        // 100).
        group = MakeElement(canvas->gameObject(), "Grid", {0, 1}, {0, 1}, {0, 1}, {100, -100},
                            {300, 400});
        grid = group->gameObject().AddComponent<GridLayoutGroup>();
    }
    // The cells start at 10x10, so any other size seen later was set by the grid.
    std::vector<RectTransform*> Cells(int n) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(MakePanel(group->gameObject(), "Cell" + std::to_string(i), {}, {10, 10}));
        return out;
    }
    TestWorld t;
    Canvas* canvas;
    RectTransform* group;
    GridLayoutGroup* grid;
};

TEST_F(GridTest, PlacesCellsRowByRowFromTheTopLeft) {
    grid->cellSize = {90, 50};
    grid->spacing = {15, 10};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto cells = Cells(5);
    // Columns are 90 + 15 = 105 apart and rows 50 + 10 = 60. Cell 4 is the second in the second
    // row: 100 + 105 = 205 across and 100 + 60 = 160 down.
    struct Want {
        int index;
        float x, y;
    } wants[] = {{0, 100, 100}, {1, 205, 100}, {2, 310, 100}, {3, 100, 160}, {4, 205, 160}};
    for (const Want& w : wants) {
        UiRect r = cells[w.index]->ScreenRect();
        EXPECT_NEAR(r.x, w.x, 0.01f) << "cell " << w.index;
        EXPECT_NEAR(r.y, w.y, 0.01f) << "cell " << w.index;
        EXPECT_NEAR(r.w, 90, 0.01f);
        EXPECT_NEAR(r.h, 50, 0.01f);
    }
}

TEST_F(GridTest, ColumnsByConstraint) {
    grid->cellSize = {90, 50};
    grid->spacing = {15, 0};
    // A fixed column count holds even where the cells overflow: five need 5 * 90 + 4 * 15 = 510 of
    // the 300 units. With two fixed rows, 7 cells take 7 / 2 rounded up, so 4 columns.
    struct Case {
        GridConstraint constraint;
        int count, cells, columns;
    } cases[] = {
        // 300 wide fits three 90-wide cells with 15 between: 3 * 90 + 2 * 15 = 300.
        {GridConstraint::Flexible, 0, 7, 3},
        {GridConstraint::FixedColumnCount, 5, 7, 5},
        {GridConstraint::FixedRowCount, 2, 7, 4},
    };
    for (const Case& c : cases) {
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        EXPECT_EQ(grid->Columns(c.cells, 300), c.columns) << int(c.constraint);
    }
}

TEST_F(GridTest, InactiveChildrenLeaveNoGap) {
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto cells = Cells(3);
    cells[0]->gameObject().SetActive(false);
    // The second cell moves into the first slot, at the grid's own left edge.
    EXPECT_NEAR(cells[1]->ScreenRect().x, 100, 0.01f);
}

class ScrollTest : public ::testing::Test {
  protected:
    ScrollTest() {
        SetScreen(t.world, 1920, 1080);
        canvas = MakeCanvas(t.world);
        // A 400x300 viewport at (100, 100) holding a 400x1000 list pinned to its top.
        viewport = MakeElement(canvas->gameObject(), "List", {0, 1}, {0, 1}, {0, 1}, {100, -100},
                               {400, 300});
        // The anchors span the viewport's width, so a width of 0 means all 400 units of it, while
        // the height is the content's own 1000.
        content = MakeElement(viewport->gameObject(), "Content", {0, 1}, {1, 1}, {0, 1}, {0, 0},
                              {0, 1000});
        viewport->gameObject().AddComponent<Image>();  // catches the drags
        scroll = viewport->gameObject().AddComponent<ScrollRect>();
        scroll->content = content;
    }
    TestWorld t;
    Canvas* canvas;
    RectTransform* viewport;
    RectTransform* content;
    ScrollRect* scroll;
};

TEST_F(ScrollTest, ContentStopsAtBothEnds) {
    struct Case {
        float dragY;  // screen pixels, down positive
        float contentTop;
    } cases[] = {
        {200, 100},     // pulling down at the top: stays at the top
        {-300, -200},   // scrolled up by 300
        {-5000, -600},  // the bottom end: 1000 - 300 shown above the viewport
    };
    for (const Case& c : cases) {
        // Each case starts from the top again, so the drags do not add up.
        content->anchoredPosition = {0, 0};
        scroll->ScrollBy({0, c.dragY});
        EXPECT_NEAR(content->ScreenRect().y, c.contentTop, 0.01f) << c.dragY;
    }
}

TEST_F(ScrollTest, NormalizedPositionRunsFromTopToBottom) {
    // Vertically 1 is the top and 0 the bottom. The content can travel 1000 - 300 = 700, so 0.5
    // puts its top at 100 - 350 = -250.
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-4f);
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(content->ScreenRect().y, -600, 0.01f);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->ScreenRect().y, -250, 0.01f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.5f, 1e-4f);
}

TEST_F(ScrollTest, HorizontalDragIsIgnoredOnAVerticalList) {
    scroll->ScrollBy({-100, -50});
    EXPECT_NEAR(content->ScreenRect().x, 100, 0.01f);
    // The vertical part of the same drag still counts: 100 - 50 = 50.
    EXPECT_NEAR(content->ScreenRect().y, 50, 0.01f);
}

TEST_F(ScrollTest, GlidesAfterAFlingAndStopsAtTheEnd) {
    // A drag through the event system: press, move up fast, release.
    t.world.input.PointerDown({300, 300});
    t.Frames(1);
    // Moves up 40 pixels a frame, through 260 and 220 to 180. The release comes at 180 too, so it
    // adds no drag of its own.
    for (int i = 0; i < 3; ++i) {
        t.world.input.SetPointer({300, 300 - 40.f * (i + 1)});
        t.Frames(1);
    }
    t.world.input.PointerUp({300, 180});
    t.Frames(1);
    // Read after the release frame, so any movement beyond this point comes from the glide alone.
    float released = content->ScreenRect().y;
    EXPECT_LT(released, 100);
    t.Frames(5);
    EXPECT_LT(content->ScreenRect().y, released) << "keeps moving after the release";
    t.Frames(600);
    EXPECT_GE(content->ScreenRect().y, -600.01f);
    // Exactly zero, so the glide has really ended instead of fading without end.
    EXPECT_EQ(scroll->velocity().y, 0);
}

}  // namespace
}  // namespace vh::test
