/*
 * Opens the credits popup and measures how far its list has moved, to check when scrolling starts,
 * waits and ends. Each test begins 25 frames after the popup opened, and those frames already
 * count toward the one-second wait.
 */
#include "game/core/credits_scroll.hpp"

#include "engine/ui/rect_transform.hpp"
#include "tests/game/menus/popup_fixture.hpp"

namespace vh::test {
namespace {

class CreditsScrollTest : public PopupTest {
  protected:
    CreditsScrollTest() {
        popups().Popup("credits");
        t.Frames(25);  // the popup has grown to its size
        scroll = popups().popupList[0]->Find("Placeholder")->GetComponent<CreditsScroll>();
        top = Y();
    }
    float Y() {
        // The layout is brought up to date first, so the position read is this frame's.
        scroll->Content->Layout();
        return scroll->Content->transform().Position().y;
    }
    // Pixels the list has moved up since the popup opened.
    float Moved() { return top - Y(); }
    void Touch() {
        GameObject* touch = popups().popupList[0]->Find("Placeholder/Touch");
        UiRect area = touch->GetComponent<RectTransform>()->ScreenRect();
        t.world.input.PointerDown(area.centre());
        t.Frames(1);
        t.world.input.PointerUp(area.centre());
    }

    CreditsScroll* scroll = nullptr;
    float top = 0;
};

TEST_F(CreditsScrollTest, WaitsASecondThenMovesUpItsSpeedEachFrame) {
    // 25 + 33 = 58 frames, just short of a second; the next 12 make 70, safely past it.
    t.Frames(33);
    EXPECT_FLOAT_EQ(Moved(), 0);
    EXPECT_TRUE(scroll->ScrollPaused);
    t.Frames(12);
    EXPECT_FALSE(scroll->ScrollPaused);
    const float before = Moved();
    t.Frames(30);
    EXPECT_NEAR(Moved() - before, 30 * scroll->Speed, 0.01);
}

TEST_F(CreditsScrollTest, TouchesKeepItStillAndItMovesOnASecondAfterTheLast) {
    // Each round is 30 frames, half the wait, so the list never gets a full second to itself.
    for (int i = 0; i < 6; ++i) {
        Touch();  // one frame
        t.Frames(29);
    }
    EXPECT_FLOAT_EQ(Moved(), 0);
    t.Frames(25);  // 55 frames since the last touch
    EXPECT_FLOAT_EQ(Moved(), 0);
    t.Frames(10);
    EXPECT_GT(Moved(), 0);
}

TEST_F(CreditsScrollTest, WhileTheGameIsPausedItDoesNotStart) {
    t.world.time.timeScale = 0;
    t.Frames(180);
    EXPECT_FLOAT_EQ(Moved(), 0);
}

TEST_F(CreditsScrollTest, StopsForGoodOnceItsUpperEdgeHasTravelledItsHeight) {
    RectTransform& list = *scroll->Content;
    // One pixel short of the end, so the stop comes soon after the wait.
    list.anchoredPosition.y = list.Size().y - 1;
    t.Frames(70);
    EXPECT_GE(list.anchoredPosition.y, list.Size().y);
    const float stopped = Y();
    t.Frames(30);
    EXPECT_FLOAT_EQ(Y(), stopped);
}

}  // namespace
}  // namespace vh::test
