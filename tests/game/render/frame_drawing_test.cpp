// What the game draws where, read from the recording renderer of headless runs: the
// layers of a level from back to front, a popup's scroll list cut to its viewport, and
// the results panel with nothing of the level over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/null_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas_walk.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "tests/support/headless_session.hpp"

namespace vh::test {
namespace {

class FrameDrawingTest : public ::testing::Test {
  protected:
    // The game from its start, changing to scene once the menu is ready, with one of the
    // presentation input scripts ("" for none).
    void Start(const std::string& scene, const std::string& input) {
        session = HeadlessSession(
            "framedrawing",
            input.empty() ? "" : std::string(VORNHOLD_TEST_DATA) + "/presentation/input/" + input,
            scene);
        recorder().Record(true);
    }
    void RunTo(long long frame) {
        while (session->frame() < frame) session->Step();
    }
    World& world() { return session->world(); }
    NullRenderer& recorder() { return *dynamic_cast<NullRenderer*>(world().GetSystem<Renderer>()); }
    const NullRenderer& renderer() { return recorder(); }
    const std::vector<DrawItem>& items() { return renderer().LastFrame().items; }
    std::string NameOf(const DrawItem& item) { return renderer().NameOf(item.texture); }
    // Where the first draw of sprite lies in the frame; the frame's size when none.
    size_t First(const std::string& sprite) {
        auto it = std::find_if(items().begin(), items().end(),
                               [&](const DrawItem& i) { return NameOf(i) == sprite; });
        return size_t(it - items().begin());
    }
    size_t Last(const std::string& sprite) {
        size_t last = 0;
        for (size_t i = 0; i < items().size(); ++i)
            if (NameOf(items()[i]) == sprite) last = i;
        return last;
    }
    GameObject& Object(const std::string& path) {
        GameObject* o = world().Find(path);
        if (!o) ADD_FAILURE() << "no " << path;
        return o ? *o : *world().Find("GameManager");
    }

    std::unique_ptr<GameSession> session;
};

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

TEST_F(FrameDrawingTest, ALevelsLayersGoFromTheSkyToTheGroundThenTheInterface) {
    Start("Level_1", "");
    RunTo(700);  // past the intro
    ASSERT_FALSE(items().empty());
    // The sky covers the whole screen: nothing under it is drawn, not even the clear.
    EXPECT_EQ(NameOf(items().front()), "bg_sky");
    EXPECT_FALSE(renderer().LastFrame().clear);
    const std::vector<std::string> backToFront = {
        "bg_sky",     "bg_mountains_far", "bg_hills_mid", "bg_trees_near", "thrower_body",
        "enemy_body", "ground_grass",     "hud_pill",     "icon_pause"};
    for (size_t i = 0; i + 1 < backToFront.size(); ++i) {
        SCOPED_TRACE(backToFront[i] + " before " + backToFront[i + 1]);
        ASSERT_LT(First(backToFront[i + 1]), items().size());
        EXPECT_LT(Last(backToFront[i]), First(backToFront[i + 1]));
    }
    // Nothing wholly off the screen is handed to the backend.
    const ScreenRect screen{0, 0, 1280, 720};
    for (const DrawItem& i : items())
        EXPECT_TRUE(i.angle != 0 || Overlap(i.dest, screen)) << NameOf(i);
}

TEST_F(FrameDrawingTest, TheLevelListDrawsOnlyInsideItsViewport) {
    Start("", "menu_levels.json");
    RunTo(300);
    std::vector<ScrollRect*> lists;
    world().ForEachLoadedScene([&](Scene& scene) {
        for (const auto& root : scene.roots()) root->GetComponentsInChildren(lists);
    });
    ASSERT_EQ(lists.size(), 1u);
    std::vector<Image*> cells;
    lists[0]->gameObject().GetComponentsInChildren(cells);
    const std::optional<UiRect> viewport = ClipRectOf(cells.back()->gameObject());
    ASSERT_TRUE(viewport);

    int inside = 0;
    for (const DrawItem& i : items()) {
        if (NameOf(i).rfind("level_cell", 0) != 0) continue;
        ++inside;
        SCOPED_TRACE(NameOf(i));
        EXPECT_EQ(i.clip.x, int(std::floor(viewport->x)));
        EXPECT_EQ(i.clip.y, int(std::floor(viewport->y)));
        EXPECT_EQ(i.clip.w, int(std::ceil(viewport->right())) - i.clip.x);
        EXPECT_EQ(i.clip.h, int(std::ceil(viewport->bottom())) - i.clip.y);
        const ScreenRect clip{float(i.clip.x), float(i.clip.y), float(i.clip.w), float(i.clip.h)};
        EXPECT_TRUE(Overlap(i.dest, clip)) << "a cell scrolled out is left out";
    }
    EXPECT_GT(inside, 0);
    size_t cellImages = size_t(std::count_if(cells.begin(), cells.end(), [](Image* c) {
        return c->gameObject().activeInHierarchy() &&
               c->sprite.assetName.rfind("level_cell", 0) == 0;
    }));
    EXPECT_LT(size_t(inside), cellImages) << "the rows below the viewport are not drawn";
}

TEST_F(FrameDrawingTest, NothingOfTheLevelIsDrawnOverTheResultsPanel) {
    Start("Level_1", "aim.json");
    RunTo(800);  // the winning throw has landed; the results are up
    GameObject& finish = Object("LevelManager/GameplayUI/Finish");
    ASSERT_TRUE(finish.activeInHierarchy());
    std::set<std::string> results;
    std::vector<Image*> images;
    finish.GetComponentsInChildren(images);
    for (Image* i : images) results.insert(i->sprite.assetName);
    std::set<std::string> level;
    std::vector<SpriteRenderer*> sprites;
    for (const auto& root : Object("LevelManager").scene()->roots())
        root->GetComponentsInChildren(sprites);
    for (SpriteRenderer* s : sprites) level.insert(s->sprite.assetName);
    std::vector<Image*> hud;
    Object("LevelManager/GameplayUI/Gameplay").GetComponentsInChildren(hud, true);
    for (Image* i : hud) level.insert(i->sprite.assetName);

    const size_t panel = First("panel");
    ASSERT_LT(panel, items().size());
    const ScreenRect panelRect = items()[panel].dest;
    int over = 0;
    for (size_t i = panel + 1; i < items().size(); ++i) {
        const std::string name = NameOf(items()[i]);
        EXPECT_TRUE(results.count(name) || !level.count(name)) << name << " after the panel";
        if (!Overlap(items()[i].dest, panelRect)) continue;
        ++over;
        EXPECT_TRUE(results.count(name)) << name << " over the panel";
    }
    EXPECT_GT(over, 0) << "the panel's stars and buttons";
}

}  // namespace
}  // namespace vh::test
