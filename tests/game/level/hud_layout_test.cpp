// The in-play counters of the shipped interface at the three screen shapes: pills of one
// height with their captions on one line, every number inside its pill however long it
// grows, and the retry pulse kept on screen from start to end, where it stands at rest.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animation_system.hpp"
#include "engine/anim/animator.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/ui/canvas_walk.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

constexpr float kOutline = 4;  // canvas units of the pill's rim

UiRect RectOf(GameObject& o) {
    return o.GetComponent<RectTransform>()->ScreenRect();
}

TEST(HudLayout, CountersFitTheirPillsAndThePulseStaysOnScreen) {
    // The shapes run from 4:3 through 16:9 to about 19.5:9 (2340 / 1080 is 2.17), so both narrow
    // and wide layouts are measured.
    const struct { int width, height; } screens[] = {{1024, 768}, {1280, 720}, {2340, 1080}};
    const struct {
        const char* pill;
        const char* number;
        const char* longest;
    } counters[] = {
        {"Gameplay/Tries", "TriesText", "99"},
        {"Gameplay/Score", "ScoreText", "9999900"},
        {"Gameplay/BossLevel/TriesLeft", "TriesText", "99"},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        TestWorld t(VORNHOLD_ASSETS_DIR);
        AnimationSystem animation{t.world};
        t.world.AddSystem(&animation);
        // The size is in place before the interface is instantiated and the first frame runs, so
        // the measured layout belongs to this screen.
        t.world.input.screenWidth = s.width;
        t.world.input.screenHeight = s.height;
        GameObject* ui = Instantiate(t.library.PrefabByName("GameplayUI"));
        ASSERT_NE(ui, nullptr);
        // A boss level shows this pill in place of the other two; switching it on here lets all
        // three be measured side by side.
        ui->Find("Gameplay/BossLevel")->SetActive(true);
        t.Frames(1);
        const float scale = ui->Find("Gameplay")->GetComponent<RectTransform>()->CanvasScale();

        const UiRect tries = RectOf(*ui->Find("Gameplay/Tries"));
        for (const auto& c : counters) {
            SCOPED_TRACE(c.pill);
            GameObject& pill = *ui->Find(c.pill);
            const UiRect face = RectOf(pill);
            EXPECT_NEAR(face.h, tries.h, 0.01f) << "one height";
            EXPECT_NEAR(face.y, tries.y, 0.01f) << "one top";
            // The rects are in screen pixels, so the tolerance of 3 canvas units is multiplied by
            // the canvas scale.
            EXPECT_NEAR(RectOf(*pill.Find("Caption")).centre().y, face.centre().y, 3 * scale)
                << "captions on the pills' middle line";
            auto* number = pill.Find(c.number)->GetComponent<Text>();
            const UiRect box = RectOf(number->gameObject());
            // A round end has a radius of half the pill's height, so the number's box starts past
            // it, with one pixel of slack; on the right a quarter of the height is enough.
            EXPECT_GE(box.x, face.x + face.h / 2 - 1) << "clear of the round end";
            EXPECT_LE(box.right(), face.right() - face.h / 4);
            for (const char* value : {"0", c.longest}) {
                number->text = value;
                const TextBlock block = number->Layout();
                EXPECT_LE(block.width, box.w + 0.5f) << value;
                // The rim takes 4 canvas units at the top and again at the bottom: at a scale of
                // 0.5 the text must be at least 4 pixels less tall than the pill.
                EXPECT_LE(block.height, face.h - 2 * kOutline * scale) << value;
            }
        }

        ui->GetComponent<Animator>()->SetTrigger("AddTry");
        const UiRect screen{0, 0, float(s.width), float(s.height)};
        // 45 frames are three quarters of a second at 60 a second; the checks after the loop need
        // the pulse to have finished by then.
        for (int frame = 0; frame < 45; ++frame) {
            t.Frames(1);
            for (const auto& c : counters) {
                const Transform& pill = ui->Find(c.pill)->transform;
                // The pulse scales and turns the pill, so the bounds are worked out from its
                // transform together with its local rect.
                const UiRect drawn =
                    DrawnBounds(pill, ui->Find(c.pill)->GetComponent<RectTransform>()->LocalRect());
                EXPECT_TRUE(drawn.x >= 0 && drawn.y >= 0 && drawn.right() <= screen.w &&
                            drawn.bottom() <= screen.h)
                    << c.pill << " at frame " << frame << " drawn over " << drawn.x << ", "
                    << drawn.y << " .. " << drawn.right() << ", " << drawn.bottom();
            }
        }
        for (const auto& c : counters) {
            SCOPED_TRACE(c.pill);
            const Transform& pill = ui->Find(c.pill)->transform;
            EXPECT_EQ(pill.localScale, (Vec2{1, 1})) << "the pulse ends at rest";
            EXPECT_EQ(pill.localRotation, 0) << "the pulse ends at rest";
        }
        // The system lives on this stack frame and is destroyed before t, so the world has to let
        // go of it first.
        t.world.RemoveSystem(&animation);
    }
}

}  // namespace
}  // namespace vh::test
