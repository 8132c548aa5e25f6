// The game's screens at 4:3, 16:9 and 19.5:9: the main menu with its level selection and
// shop, every popup, and a level's pause and end screens stay on the screen, and a tab's
// window, every popup and the end screen's results keep clear of the bars along the top;
// no button's caption runs into its icon.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/animator.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_walk.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/popup_manager.hpp"
#include "tests/support/headless_session.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/three_screen_shapes.hpp"

namespace vh::test {
namespace {

// The bounds of the object's rectangle after its transform, so animated scale counts. An object
// without a RectTransform yields a default rectangle.
UiRect DrawnRect(GameObject& o) {
    auto* rt = o.GetComponent<RectTransform>();
    return rt ? DrawnBounds(o.transform, rt->LocalRect()) : UiRect{};
}

// A gap along one axis is enough, and an overlap of up to one pixel is forgiven: a right edge at
// 101 against a left edge at 100 still counts as apart, one at 102 does not.
bool Apart(const UiRect& a, const UiRect& b) {
    return a.right() <= b.x + 1 || b.right() <= a.x + 1 || a.bottom() <= b.y + 1 ||
           b.bottom() <= a.y + 1;
}

// Runs the whole session at the size given by the test's parameter. The size is set by a scripted
// resize at frame 1, so the layout goes through the same resize handling as any other scripted
// one.
class ScreenShapesTest : public ::testing::TestWithParam<Shape> {
  protected:
    ScreenShapesTest() {
        const std::filesystem::path script = TempFolder("shapes-script") / "resize.json";
        // The temporary stream is closed when this statement ends, so the script is complete
        // before the session is given its path.
        std::ofstream(script) << "[{\"frame\": 1, \"resize\": [" << GetParam().width << ", "
                              << GetParam().height << "]}]";
        session = HeadlessSession("shapes", script.string());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Step();
    }
    // Every shown graphic under root that lies (as drawn, inside its scroll list) off the
    // screen.
    void ExpectOnScreen(GameObject& root, const std::string& screen) {
        const Shape s = GetParam();
        std::vector<Graphic*> graphics;
        root.GetComponentsInChildren(graphics);
        for (Graphic* g : graphics) {
            UiRect r = DrawnRect(g->gameObject());
            // A graphic wholly outside its clip is skipped; one partly outside is cut to the clip
            // first, since only the part left showing has to fit the screen.
            if (auto clip = ClipRectOf(g->gameObject())) {
                if (Apart(r, *clip)) continue;  // scrolled out of its list
                r = r.Intersect(*clip);
            }
            EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.right() <= s.width + 1 &&
                        r.bottom() <= s.height + 1)
                << screen << ": " << g->gameObject().Path() << " drawn over " << r.x << ", " << r.y
                << " .. " << r.right() << ", " << r.bottom();
        }
        // Runs for every screen measured here, so callers need no separate caption check.
        ExpectCaptionsClearOfIcons(root, screen);
    }
    // A button's caption keeps clear of its icon, so a long word never runs into it.
    void ExpectCaptionsClearOfIcons(GameObject& root, const std::string& screen) {
        std::vector<Button*> buttons;
        root.GetComponentsInChildren(buttons);
        for (Button* b : buttons)
            for (const auto& icon : b->gameObject().children()) {
                // An icon is a direct child of the button with an Image and a name ending in
                // "Icon"; a renamed or more deeply nested icon would drop out of the check without
                // a failure.
                if (!icon->GetComponent<Image>() || !icon->name.ends_with("Icon")) continue;
                for (const auto& caption : b->gameObject().children()) {
                    if (!caption->GetComponent<Text>() || !caption->activeSelf()) continue;
                    EXPECT_TRUE(Apart(DrawnRect(*icon), DrawnRect(*caption)))
                        << screen << ": " << caption->Path() << " runs into " << icon->name;
                }
            }
    }
    // Checks each name in these against each in those, both being paths below root; names within
    // one list are not compared with each other.
    void ExpectApart(GameObject& root, const std::vector<const char*>& these,
                     const std::vector<const char*>& those) {
        for (const char* a : these)
            for (const char* b : those) {
                GameObject* oa = root.Find(a);
                GameObject* ob = root.Find(b);
                // A failed ASSERT returns from this helper only: the remaining pairs go unchecked,
                // but the test itself carries on.
                ASSERT_TRUE(oa && ob) << a << " / " << b;
                EXPECT_TRUE(Apart(DrawnRect(*oa), DrawnRect(*ob))) << a << " overlaps " << b;
            }
    }

    // Every graphic of a popup but its shade keeps clear of the bar's parts under `ui`.
    void ExpectClearOf(GameObject& popup, GameObject& ui, const std::vector<const char*>& bar,
                       const std::string& kind) {
        std::vector<Graphic*> graphics;
        popup.GetComponentsInChildren(graphics);
        for (const char* part : bar) {
            GameObject* barPart = ui.Find(part);
            ASSERT_NE(barPart, nullptr) << part;
            const UiRect barRect = DrawnRect(*barPart);
            for (Graphic* g : graphics) {
                GameObject& o = g->gameObject();
                // Only a Shade directly under the popup is exempt; one nested deeper is still
                // measured.
                if (o.name == "Shade" && o.parent() == &popup) continue;
                EXPECT_TRUE(Apart(DrawnRect(o), barRect))
                    << kind << ": " << o.Path() << " covers " << part;
            }
        }
    }

    std::unique_ptr<GameSession> session;
};

TEST_P(ScreenShapesTest, MenusPopupsAndTheLevelsScreensStayOnTheScreen) {
    ASSERT_TRUE(StepUntilSettled(*session));
    GameManager* gm = GameManager::gm.get();
    MainMenuManager* menu = gm->mm.get();
    ASSERT_NE(menu, nullptr);
    GameObject& ui = *menu->mainMenuUI;
    PopupManager& popups = *gm->popup;
    while (!popups.popupList.empty()) popups.ClosePopup();
    // The loop above empties the popup list first, so no popup left from the start is open while
    // the menu is measured.
    Frames(1);
    ExpectOnScreen(ui, "main menu");

    const std::vector<const char*> topBar = {"NavBar/Coins", "NavBar/SuperCoins", "Menu/Options",
                                             "Menu/Quit"};
    for (const char* tab : {"Levels", "Shop"}) {
        // The tab is opened through its animator flag and given 40 frames to arrive before it is
        // measured. The same wait after clearing the flag keeps the Levels window from still
        // moving while Shop is checked.
        menu->mainMenuAnim->SetBool(tab, true);
        Frames(40);
        ExpectOnScreen(ui, tab);
        const std::string window = tab;
        // The joined strings are temporaries that live until the call returns, so the pointers are
        // good inside ExpectApart; storing the list in a variable first would leave them dangling.
        ExpectApart(ui, {(window + "/Panel").c_str(), (window + "/Ribbon").c_str()}, topBar);
        menu->mainMenuAnim->SetBool(tab, false);
        Frames(40);
    }

    // Popups are measured under their own canvas, which belongs to GameManager and not to the main
    // menu's objects; the top bar they must avoid is still looked up in ui.
    GameObject& canvas = *session->world().Find("GameManager/PopupUI");
    for (const char* kind : {"info", "rate", "quit", "options", "language", "credits", "coins",
                             "superCoins", "promo", "daily", "shopItem"}) {
        popups.Popup(kind, "thanksForPlaying", true);
        ASSERT_TRUE(popups.mostRecentPopup) << kind;
        // The closing message's ribbon too.
        if (std::string(kind) == "info")
            PopupManager::ShowTitle(*popups.mostRecentPopup, "thanksTitle");
        // Clear of the bar all through its opening, overshoot included.
        for (int frame = 0; frame < 30; ++frame) {
            // The step comes before the check, so "at frame 0" in a failure means one step after
            // the popup was asked for.
            Frames(1);
            ExpectClearOf(*popups.mostRecentPopup, ui, topBar,
                          std::string(kind) + " at frame " + std::to_string(frame));
        }
        // The screen edges are checked once, after the 30 frames of opening, unlike the bar, which
        // is checked at each of them.
        ExpectOnScreen(canvas, kind);
        while (!popups.popupList.empty()) popups.ClosePopup();
        Frames(1);
    }

    SceneLoadingManager::LoadScene("Level_1");
    Frames(1);
    ASSERT_TRUE(StepUntilSettled(*session));
    GameObject* level = session->world().Find("LevelManager/GameplayUI");
    ASSERT_NE(level, nullptr);
    for (const char* screen : {"Pause", "Finish"}) {
        // The screens are switched on directly instead of being reached by play, and each is
        // switched off again so that Finish is not measured together with Pause.
        level->Find(screen)->SetActive(true);
        Frames(1);
        ExpectOnScreen(*level, screen);
        level->Find(screen)->SetActive(false);
    }
    // The loop left Finish off, so it is shown again, with one step before its parts are compared
    // with the level's own display.
    level->Find("Finish")->SetActive(true);
    Frames(1);
    ExpectApart(*level, {"Finish/Menu", "Finish/Menu/Ribbon", "Finish/NavBar/Coins"},
                {"Gameplay/Tries", "Gameplay/Score"});
    // A separate call because the lists are paired in full: added to the call above, SuperCoins
    // would also be held against Tries and Score, and the panel against the pause button.
    ExpectApart(*level, {"Finish/NavBar/SuperCoins"}, {"Gameplay/PauseButton"});
}

// The test body runs once for each shape, in a new fixture and session, with ShapeName supplying
// the suffix that tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest, ThreeScreenShapes(), ShapeName);

}  // namespace
}  // namespace vh::test
