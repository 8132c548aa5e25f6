/*
 * Drives the replay overlay on a settled headless game from two sides. Clicks and a key go to the
 * overlay through an Input of their own and must come back as the right choice, then the game's
 * raycast is aimed at the same button centres and must not land on anything under the bar.
 */
#include "game/replay/replay_controls.hpp"

#include <gtest/gtest.h>

#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/headless_session.hpp"

namespace vh::test {
namespace {

// The viewer's clicks on skip and exit, and Escape, are the only way through the
// overlay: the game's own pointer finds none of it under it.
TEST(ReplayControls, TheViewersInputChoosesAndTheGamesPointerPassesThrough) {
    auto session = HeadlessSession("replay_controls");
    ASSERT_TRUE(StepUntilSettled(*session));
    ReplayControls controls;
    controls.Open();
    session->Step();
    World& world = session->world();
    GameObject* bar = world.Find("ReplayControls/Bar");
    ASSERT_TRUE(bar);
    auto centre = [&](const char* button) {
        return bar->Find(button)->GetComponent<RectTransform>()->ScreenRect().centre();
    };
    // A fresh Input for each click keeps one press from leaking into the next; down and up are
    // both queued before the single Read.
    auto click = [&](Vec2 at) {
        Input viewer;
        viewer.PointerDown(at);
        viewer.PointerUp(at);
        return controls.Read(viewer);
    };
    EXPECT_EQ(click(centre("Exit")), ReplayControls::Choice::Exit);
    EXPECT_EQ(click(centre("Skip")), ReplayControls::Choice::Skip);
    EXPECT_EQ(click({5, 5}), ReplayControls::Choice::None);
    Input escape;
    escape.KeyDown("Escape");
    EXPECT_EQ(controls.Read(escape), ReplayControls::Choice::Exit);

    // Walks up the parents of the graphic that was hit; no hit at all also counts as outside the
    // overlay.
    auto inOverlay = [&](const Graphic* g) {
        for (const GameObject* o = g ? &g->gameObject() : nullptr; o; o = o->parent())
            if (o == bar) return true;
        return false;
    };
    for (const char* button : {"Exit", "Skip", "Badge"})
        EXPECT_FALSE(inOverlay(EventSystem::RaycastTop(world, centre(button)))) << button;
}

}  // namespace
}  // namespace vh::test
