/*
 * Checks how canvas scale, anchors, pivots and parent rectangles turn into screen pixels, and that
 * layout respects transforms moved by code. Asking an element for its ScreenRect runs the layout,
 * which takes such a move into the anchored position. Inside a LayoutPass the first answer is
 * remembered until the scope ends, so the last tests compare remembered results with fresh ones
 * and check that a pass ends even on an exception. Anchors, pivots and anchored positions count y
 * upwards; screen rectangles count it downwards from the top.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/layout_pass.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

struct Screen {
    int width, height;
};
// Against the 1920x1080 reference the first has the same shape, the second is wider and the third
// narrower, so width and height ratios agree on the first and differ on the others.
constexpr Screen kWide{1280, 720}, kPhone{2340, 1080}, kTablet{1024, 768};

void ExpectRect(const UiRect& r, UiRect want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 0.01f) << what;
    EXPECT_NEAR(r.y, want.y, 0.01f) << what;
    EXPECT_NEAR(r.w, want.w, 0.01f) << what;
    EXPECT_NEAR(r.h, want.h, 0.01f) << what;
}

// On the phone the ratios are 1.21875 and 1, so the halfway blend is about 1.1040. A plain average
// would give 1.1094, far enough off to fail the 1e-4 tolerance.
TEST(CanvasScale, FollowsWidthHeightOrTheirBlend) {
    struct Case {
        Screen screen;
        float match;
        float scale;
    } cases[] = {
        {kWide, 0, 1280.f / 1920},
        {kWide, 1, 720.f / 1080},
        {kWide, 0.5f, 2.f / 3},
        {kPhone, 0, 2340.f / 1920},
        {kPhone, 1, 1.f},
        // Halfway on a log scale: the geometric mean of the two ratios.
        {kPhone, 0.5f, std::sqrt(2340.f / 1920)},
        {kTablet, 0, 1024.f / 1920},
        {kTablet, 1, 768.f / 1080},
    };
    for (const Case& c : cases) {
        TestWorld t;
        SetScreen(t.world, c.screen.width, c.screen.height);
        Canvas* canvas = MakeCanvas(t.world, c.match);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f)
            << c.screen.width << "x" << c.screen.height << " match " << c.match;
    }
}

// Elements placed by height (match 1) so sizes scale by screen height / 1080.
TEST(RectTransformLayout, AnchorsAndPivotsAtThreeAspectRatios) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        // Expected rect as fractions: x and w of the screen width unless pinned, in
        // canvas units times the scale otherwise; computed below per screen.
        std::function<UiRect(float w, float h, float s)> want;
    } cases[] = {
        {"centred box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {400, 200},
         [](float w, float h, float s) {
             // At 1280x720 the scale is 2/3, so the box is 266.67 by 133.33 with its corner at
             // (506.67, 293.33).
             return UiRect{w / 2 - 200 * s, h / 2 - 100 * s, 400 * s, 200 * s};
         }},
        {"top-left corner button, pivot top-left, 20 units in",
         {0, 1},
         {0, 1},
         {0, 1},
         {20, -20},
         {150, 100},
         [](float, float, float s) {
             // The position's y is -20 because it counts upwards from the top anchor; on screen
             // that becomes 20 units down.
             return UiRect{20 * s, 20 * s, 150 * s, 100 * s};
         }},
        {"bottom-right, pivot bottom-right",
         {1, 0},
         {1, 0},
         {1, 0},
         {-10, 10},
         {100, 50},
         [](float w, float h, float s) {
             // The pivot is the box's bottom-right corner, 10 units in from both edges. The left
             // edge is therefore 10 + 100 units from the right, and the top 10 + 50 from the
             // bottom.
             return UiRect{w - 110 * s, h - 60 * s, 100 * s, 50 * s};
         }},
        {"full stretch with 50 unit inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-100, -100},
         [](float w, float h, float s) {
             // With split anchors the size is added to the span between them, so -100 shrinks it.
             // The centred pivot shares that out as 50 per side: on the phone, 2240 by 980 at (50,
             // 50).
             return UiRect{50 * s, 50 * s, w - 100 * s, h - 100 * s};
         }},
        {"top bar stretched across, 120 high",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 120},
         [](float w, float, float s) {
             // Only x is stretched, so a size of 0 there means the full width, while 120 is a
             // plain height hanging from the top pivot.
             return UiRect{0, 0, w, 120 * s};
         }},
    };
    for (Screen screen : {kWide, kPhone, kTablet}) {
        for (const Case& c : cases) {
            TestWorld t;
            SetScreen(t.world, screen.width, screen.height);
            Canvas* canvas = MakeCanvas(t.world, 1);
            RectTransform* rt = MakeElement(canvas->gameObject(), "E", c.anchorMin, c.anchorMax,
                                            c.pivot, c.position, c.size);
            float s = float(screen.height) / 1080;
            std::string what = std::string(c.what) + " at " + std::to_string(screen.width) + "x" +
                               std::to_string(screen.height);
            ExpectRect(rt->ScreenRect(), c.want(float(screen.width), float(screen.height), s),
                       what);
            // The transform sits at the pivot, in screen pixels.
            UiRect r = rt->ScreenRect();
            Vec3 at = rt->transform().Position();
            EXPECT_NEAR(at.x, r.x + c.pivot.x * r.w, 0.01f) << what;
            // The pivot's y counts from the bottom edge, hence the 1 - y: a pivot of 1 is the
            // rectangle's top and 0 its bottom.
            EXPECT_NEAR(at.y, r.y + (1 - c.pivot.y) * r.h, 0.01f) << what;
        }
    }
}

TEST(RectTransformLayout, ChildrenFollowTheirParentsRectangle) {
    TestWorld t;
    SetScreen(t.world, 1280, 720);
    Canvas* canvas = MakeCanvas(t.world, 1);
    // A 600x400 panel in the middle, a close button pinned to its top-right corner.
    RectTransform* panel = MakePanel(canvas->gameObject(), "Panel", {0, 0}, {600, 400});
    RectTransform* close =
        MakeElement(panel->gameObject(), "Close", {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {60, 60});
    float s = 720.f / 1080;
    UiRect p = panel->ScreenRect();
    // The button's centre sits on the corner, so half of it sticks out. The panel spans 440 to 840
    // across with its top at 226.67, which puts the 40 pixel button at (820, 206.67).
    ExpectRect(close->ScreenRect(), {p.right() - 30 * s, p.y - 30 * s, 60 * s, 60 * s}, "close");
    // Moving the panel moves the button.
    panel->anchoredPosition = {100, 0};
    // p was taken before the move, so the 100 units are added here: 820 + 66.67 = 886.67.
    EXPECT_NEAR(close->ScreenRect().x, p.right() + 100 * s - 30 * s, 0.01f);
}

TEST(RectTransformLayout, CodeThatMovesTheTransformKeepsItsMove) {
    TestWorld t;
    SetScreen(t.world, 1280, 720);
    Canvas* canvas = MakeCanvas(t.world, 1);
    RectTransform* rt = MakePanel(canvas->gameObject(), "Indicator", {0, 0}, {100, 100});
    // Laid out once beforehand, so the move below changes a transform that a layout has already
    // placed.
    rt->ScreenRect();
    // An indicator is put on a screen point; the next layouts keep it there.
    rt->transform().SetPosition(Vec3{300, 200, 0});
    UiRect r = rt->ScreenRect();
    EXPECT_NEAR(r.centre().x, 300, 0.01f);
    EXPECT_NEAR(r.centre().y, 200, 0.01f);
    // A second layout must not apply the same move again.
    EXPECT_NEAR(rt->ScreenRect().centre().x, 300, 0.01f);
    // The move has been taken into the anchored position, in canvas units from the screen's
    // centre: -340 pixels / (2/3) = -510.
    EXPECT_NEAR(rt->anchoredPosition.x, (300 - 640) / (720.f / 1080), 0.01f);
}

// Changes the transform alone and leaves anchoredPosition for the next layout to bring into line.
void MoveByCode(RectTransform& rt, Vec3 by) {
    rt.transform().localPosition = rt.transform().localPosition + by;
}

// One copy of a small menu: a stretched panel holding a button and a grid of three cells.
struct PassFixtureMenu {
    explicit PassFixtureMenu(World& world) {
        Canvas* canvas = MakeCanvas(world);
        // At 1280x720 the anchors span 1024 by 576 pixels, and the negative size takes off 40 and
        // 20 units, leaving about 997.33 by 562.67.
        panel = MakeElement(canvas->gameObject(), "Panel", {0.1f, 0.1f}, {0.9f, 0.9f}, {0.5f, 0.5f},
                            {12, -7}, {-40, -20});
        button = MakePanel(panel->gameObject(), "Button", {30, 40}, {200, 80});
        grid =
            MakeElement(panel->gameObject(), "Grid", {0, 1}, {0, 1}, {0, 1}, {20, -20}, {500, 300});
        auto* group = grid->gameObject().AddComponent<GridLayoutGroup>();
        // Three cells and two gaps take 380 of the grid's 500 units, so they fit in one row. The
        // group places and sizes the cells, which is why they are made with empty values.
        group->cellSize = {120, 90};
        group->spacing = {10, 10};
        for (int i = 0; i < 3; ++i)
            cells.push_back(MakePanel(grid->gameObject(), "Cell" + std::to_string(i), {}, {}));
    }
    // Everything painting asks of each element, children before parents to make the
    // memoised parents count.
    std::vector<UiRect> Ask() {
        std::vector<UiRect> out;
        std::vector<RectTransform*> all = cells;
        all.insert(all.end(), {button, grid, panel});
        for (RectTransform* rt : all) {
            Vec2 size = rt->Size();
            // Sizes and positions are packed into rectangles too, so comparing two vectors
            // compares everything at once: four entries for each of six elements.
            out.insert(out.end(), {rt->LocalRect(), rt->ScreenRect(), {0, 0, size.x, size.y}});
            Vec3 at = rt->transform().localPosition;
            out.push_back({at.x, at.y, rt->anchoredPosition.x, rt->anchoredPosition.y});
        }
        return out;
    }
    RectTransform *panel, *button, *grid;
    std::vector<RectTransform*> cells;
};

// Two identical menus get the same changes by code each frame; one is asked outside any
// pass, the other inside a pass per frame, twice.
TEST(LayoutPass, GivesWhatLayingOutAfreshGivesFrameAfterFrame) {
    TestWorld t;
    SetScreen(t.world, 1280, 720);
    PassFixtureMenu fresh(t.world), memoised(t.world);
    struct Frame {
        const char* what;
        std::function<void(PassFixtureMenu&)> change;
    } frames[] = {
        {"first layout", [](PassFixtureMenu&) {}},
        {"the button moved by code",
         [](PassFixtureMenu& m) {
             MoveByCode(*m.button, Vec3{25, -10, 0});
         }},
        {"the panel moved by code",
         [](PassFixtureMenu& m) {
             MoveByCode(*m.panel, Vec3{-5, 8, 0});
         }},
        {"a grid cell hidden",
         [](PassFixtureMenu& m) { m.cells[0]->gameObject().SetActive(false); }},
        {"the screen resized", [&](PassFixtureMenu&) { SetScreen(t.world, 1024, 768); }},
        {"nothing changed", [](PassFixtureMenu&) {}},
    };
    UiRect buttonBefore = fresh.button->ScreenRect();
    // Gives this menu the same layout history as the fresh one before the first change.
    memoised.button->ScreenRect();
    for (const Frame& f : frames) {
        f.change(fresh);
        f.change(memoised);
        std::vector<UiRect> want = fresh.Ask();
        std::vector<UiRect> got, again;
        {
            // The inner scope ends the pass before the next frame's change, which a pass still
            // open would not show.
            LayoutPass pass;
            got = memoised.Ask();
            again = memoised.Ask();
        }
        // Exact equality is intended: remembering a result must not alter it even by rounding.
        EXPECT_EQ(got, want) << f.what;
        EXPECT_EQ(again, want) << f.what;
        // Equal results could both have lost the move, so this frame is also measured against the
        // rectangle from before it. The offset is expected one to one in screen pixels.
        if (&f == &frames[1]) {
            UiRect moved = fresh.button->ScreenRect();
            EXPECT_NEAR(moved.x - buttonBefore.x, 25, 1e-3f) << "the move is kept";
            EXPECT_NEAR(moved.y - buttonBefore.y, -10, 1e-3f) << "the move is kept";
        }
    }
}

TEST(LayoutPass, EndsWithItsScopeEvenOnAnException) {
    TestWorld t;
    SetScreen(t.world, 1280, 720);
    PassFixtureMenu menu(t.world);
    UiRect start = menu.button->ScreenRect();
    try {
        LayoutPass pass;
        // This first question fixes the button's rectangle for the rest of the pass.
        menu.button->ScreenRect();
        // Within the pass the first layout stands: painting moves nothing.
        MoveByCode(*menu.button, Vec3{40, 0, 0});
        EXPECT_EQ(menu.button->ScreenRect(), start);
        throw std::runtime_error("painting failed");
    } catch (const std::runtime_error&) {
    }
    // Zero means no pass is open: unwinding the stack destroyed the pass before the handler ran.
    EXPECT_EQ(LayoutPass::Current(), 0u);
    // The move made during the pass was held back, not lost, and the first layout after it picks
    // it up.
    EXPECT_NEAR(menu.button->ScreenRect().x, start.x + 40, 1e-3f) << "laid out afresh";
}

}  // namespace
}  // namespace vh::test
