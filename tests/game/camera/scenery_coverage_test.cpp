// Every level in the build, on the three screen shapes phones come in (4:3, 16:9, 19.5:9)
// and across resizes: the camera frames the thrower whole and every enemy in the home
// view or within the swipe the level allows, a swipe never jumps, and the scenery covers
// the view at every camera position the level reaches (the intro, home, both ends of a
// swipe, the highest, farthest and backward throws, the end-of-level framing) with no
// band above, below or between its layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/animation_system.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/layers.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/preferences.hpp"
#include "game/camera/background.hpp"
#include "game/camera/camera_movement.hpp"
#include "game/core/game_config.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/gameplay/enemy.hpp"
#include "game/gameplay/spear_manager.hpp"
#include "game/level/level_manager.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

// World units of slack for edges built from float sums and products, so that parts which merely
// touch still count as meeting.
constexpr float kTolerance = 1e-3f;

struct Screen {
    int width, height;
    // The cast comes before the division because 1024 / 768 in integers is 1, not 1.333.
    float aspect() const { return float(width) / float(height); }
};
// The aspects are 1.333, 1.778 and 2.167, the last being 19.5 / 9.
constexpr Screen kTablet{1024, 768}, kWide{1280, 720}, kPhone{2340, 1080};

// The screen in each phase of the run; a change between phases is a resize.
struct ScreenCase {
    const char* name;
    // The first shape is set before the scenes load, the second once the intro has ended and the
    // third just before the first throw.
    Screen intro, swipe, throws;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}
const ScreenCase kScreens[] = {
    {"FourByThree", kTablet, kTablet, kTablet},
    {"SixteenByNine", kWide, kWide, kWide},
    {"NineteenAndAHalfByNine", kPhone, kPhone, kPhone},
    {"Resized", kWide, kTablet, kPhone},
};

// Runs while the suite is being registered, before a fixture or a world exists, so it reads the
// build list with a plain stream. A file that can't be read leaves the text empty, and the parse
// then throws instead of yielding a suite without levels.
std::vector<std::string> LevelScenes() {
    std::ifstream in(std::string(VORNHOLD_ASSETS_DIR) + "/scenes/build.json");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> levels;
    for (const auto& name : nlohmann::json::parse(text.str()))
        if (name.get<std::string>().starts_with("Level_")) levels.push_back(name);
    return levels;
}

// The smallest box around both, including whatever space lies between them. It therefore can't
// show a gap; Solid is the check for that.
Bounds Union(const Bounds& a, const Bounds& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

std::string Describe(const Bounds& b) {
    std::ostringstream s;
    s << "[" << b.min.x << ", " << b.min.y << " .. " << b.max.x << ", " << b.max.y << "]";
    return s.str();
}

// One level on one set of screens, run with the game's own layers, fixed step, gravity, physics
// and animation. Frame is the single place where time advances and the picture is checked; the
// swipe and throw helpers all go through it.
class SceneryCoverageTest : public ::testing::TestWithParam<std::tuple<std::string, ScreenCase>> {
  protected:
    // The preference store and the loading flags are static, so values from an earlier test in the
    // process are replaced here. Layers, time step and systems are set up before Open loads the
    // first scene.
    SceneryCoverageTest() : t(VORNHOLD_ASSETS_DIR) {
        Preferences::Use(&prefs);
        SceneLoadingManager::loading = false;
        SceneLoadingManager::loaded = false;
        const GameConfig config = GameConfig::Load();
        for (int i = 0; i < Layers::kCount; ++i) Layers::SetName(i, config.layers[i]);
        t.world.time.fixedDeltaTime = config.fixedStep;
        physics = PhysicsWorld::Install(t.world);
        physics->SetGravity(config.gravity);
        gravity = config.gravity;
        t.world.AddSystem(&renderer);
        t.world.AddSystem(&animation);
    }
    // Scene objects go first, while the systems they were running with still exist. The systems
    // leave the world before their members are destroyed, and the preference store is unhooked
    // last because it is a member too.
    ~SceneryCoverageTest() override {
        t.world.scenes().DestroyAll();
        t.world.RemoveSystem(&animation);
        t.world.RemoveSystem(&renderer);
        physics.reset();
        Preferences::Use(nullptr);
    }

    // The game's own application object, then the level in its place, as a run has them.
    void Open(const std::string& level, Screen shape) {
        // The size is set ahead of the loads, so whatever reads the screen as the scenes start
        // already sees the right shape.
        UseScreen(shape);
        t.world.scenes().LoadScene("LaunchScene");
        t.world.scenes().ProcessOperations();
        t.world.scenes().LoadScene(level);
        t.world.scenes().ProcessOperations();
        // A fatal assertion leaves only this helper, so the caller wraps Open in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_NE(LevelManager::Current(), nullptr);
    }
    // Keeps the fixture's copy and the world's input in step: View and the swipe use the copy, the
    // game reads the input. Changing just one would check a view the game isn't showing.
    void UseScreen(Screen s) {
        screen = s;
        t.world.input.screenWidth = s.width;
        t.world.input.screenHeight = s.height;
    }

    LevelManager& level() { return *LevelManager::Current(); }
    SpearManager& thrower() { return *level().sm; }
    Camera& camera() { return *level().cam; }
    CameraMovement& movement() { return *camera().gameObject().GetComponent<CameraMovement>(); }
    Vec2 cameraPos() { return camera().transform().Position().xy(); }

    // The sprite's box in world units. A tiled sprite carries its own size; others take the
    // texture's at 100 pixels to the unit. For example, a 200x100 texture is 2x1, scaled by (-2,
    // 1) it is 4x1, and with a centred pivot at (3, 0) it spans x 1 to 5 and y -0.5 to 0.5. The
    // absolute scale keeps min below max for mirrored sprites. Rotation is not taken into account.
    Bounds SpriteBounds(const SpriteRenderer& s) {
        Vec2 size = s.size;
        if (s.drawMode != SpriteDrawMode::Tiled) {
            const SpriteTexture tex = renderer.FindSprite(s.sprite.assetName);
            size = Vec2{float(tex.width), float(tex.height)} / 100;
        }
        const Vec2 scale = s.transform().LossyScale();
        size = {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
        const Vec2 min =
            s.transform().Position().xy() - Vec2{s.pivot.x * size.x, s.pivot.y * size.y};
        return {min, min + size};
    }
    // Disabled renderers and those with no sprite assigned draw nothing, so they must not count as
    // cover. The result can be empty.
    std::vector<Bounds> SpritesUnder(GameObject& object) {
        std::vector<SpriteRenderer*> sprites;
        object.GetComponentsInChildren(sprites);
        std::vector<Bounds> found;
        for (SpriteRenderer* s : sprites)
            if (s->enabled() && !s->sprite.assetName.empty()) found.push_back(SpriteBounds(*s));
        return found;
    }
    // Needs at least one drawn sprite under the object, since the union starts from the first.
    Bounds OuterBounds(GameObject& object) {
        std::vector<Bounds> parts = SpritesUnder(object);
        Bounds all = parts.front();
        for (const Bounds& b : parts) all = Union(all, b);
        return all;
    }
    // The orthographic size is half the view's height: at size 5 on 16:9 the view is 10 high and
    // about 17.78 wide, centred on the camera.
    Bounds View() {
        return ScreenFraming::View(cameraPos(), camera().orthographicSize, screen.aspect());
    }

    // What the pictured scene covers without holes: a strip with the fills below it is
    // one piece only if each part reaches the one above; its width is their common width.
    static bool Solid(std::vector<Bounds> parts, Bounds& covered) {
        // Sorted by lower edge, the parts can be walked once from the bottom up. Parts at y 0 to 2
        // and 1.5 to 4, with x -10 to 10 and -8 to 12, give x -8 to 10 and y 0 to 4; a third part
        // starting at y 4.5 would be a gap. The parts have to be stacked, as ones lying side by
        // side would shrink the common width.
        std::sort(parts.begin(), parts.end(),
                  [](const Bounds& a, const Bounds& b) { return a.min.y < b.min.y; });
        covered = parts.front();
        for (const Bounds& b : parts) {
            if (b.min.y > covered.max.y + kTolerance) return false;
            // The top is the highest reached so far, not the last part's, so a short part lying
            // within a tall one doesn't cause a false gap.
            covered = {{std::max(covered.min.x, b.min.x), covered.min.y},
                       {std::min(covered.max.x, b.max.x), std::max(covered.max.y, b.max.y)}};
        }
        return true;
    }

    // The first hole in the picture this frame, or "".
    std::string Hole() {
        const Bounds view = View();
        GameObject* sky = camera().gameObject().Find("StaticBackground");
        if (!sky) return "no backdrop";
        const Bounds backdrop = OuterBounds(*sky);
        // The sky is the backmost picture, so unlike the ground and the strips it has to reach
        // past the view on all four sides.
        if (backdrop.min.x > view.min.x + kTolerance || backdrop.max.x < view.max.x - kTolerance ||
            backdrop.min.y > view.min.y + kTolerance || backdrop.max.y < view.max.y - kTolerance)
            return "the sky " + Describe(backdrop) + " leaves bands";

        // Starts far below any scene so that the first collider replaces it. A collider at y -4
        // with offset 0.5 and height 2 puts the top at -2.5. If no ground object has a box, the
        // value stays and the ground check below never applies.
        float groundTop = -1e9f;
        Bounds ground;
        bool anyGround = false;
        for (GameObject* g : t.world.FindAllWithTag("Ground")) {
            if (auto* box = g->GetComponent<BoxCollider2D>())
                groundTop = std::max(
                    groundTop, g->transform.Position().y + box->offset().y + box->size().y / 2);
            for (const Bounds& b : SpritesUnder(*g)) ground = anyGround ? Union(ground, b) : b;
            anyGround = true;
        }
        if (!anyGround) return "no ground";
        // A view wholly above the ground, as on a high throw, shows none of it. The ground's upper
        // edge isn't tested, because scenery and sky are meant to show above it.
        if (view.min.y < groundTop &&
            (ground.min.x > view.min.x + kTolerance || ground.max.x < view.max.x - kTolerance ||
             ground.min.y > view.min.y + kTolerance))
            return "the ground " + Describe(ground) + " ends inside the view";

        auto* scenery = t.world.FindComponent<Background>();
        if (!scenery) return "no scenery";
        for (const BackgroundLayer& layer : scenery->backgroundLayers) {
            if (!layer.backgroudLayer) continue;
            std::vector<SpriteRenderer*> sprites;
            layer.backgroudLayer->GetComponentsInChildren(sprites);
            // One tiled sprite is enough to make the layer a strip that must span the view.
            const bool strip = std::any_of(sprites.begin(), sprites.end(), [](auto* s) {
                return s->drawMode == SpriteDrawMode::Tiled;
            });
            if (!strip) continue;  // clouds float
            const std::string name = layer.backgroudLayer->name;
            Bounds covered;
            if (!Solid(SpritesUnder(*layer.backgroudLayer), covered))
                return name + " has a gap between its parts";
            // A strip entirely above or below the view has no edge to show, so its width doesn't
            // matter this frame.
            if (covered.max.y <= view.min.y || covered.min.y >= view.max.y) continue;
            if (covered.min.x > view.min.x + kTolerance || covered.max.x < view.max.x - kTolerance)
                return name + " " + Describe(covered) + " ends inside the view";
            // Nothing but the ground may stand in front of a strip's lower edge.
            if (covered.min.y > std::max(view.min.y, groundTop) + kTolerance)
                return name + " " + Describe(covered) + " floats above the ground at y " +
                       std::to_string(groundTop);
        }
        return "";
    }

    // Runs frames, checking the picture after each; stops at the first hole.
    void Run(int frames, const std::string& phase) {
        for (int i = 0; i < frames && !holeFound; ++i) Frame(phase);
    }
    // Checks after the frame, when the camera has moved. The failure is not fatal, but holeFound
    // ends this and later loops, so one hole is reported once and not for hundreds of frames.
    void Frame(const std::string& phase) {
        t.Frames(1);
        const std::string hole = Hole();
        if (hole.empty()) return;
        holeFound = true;
        ADD_FAILURE() << phase << " at " << screen.width << "x" << screen.height << ", camera at ("
                      << cameraPos().x << ", " << cameraPos().y << ") size "
                      << camera().orthographicSize << ", view " << Describe(View()) << ": " << hole;
    }

    // The camera follows a spear on its free flight from the one in hand, launched as
    // fast as the thrower allows at `degrees`, then returns for the next try.
    void FollowThrow(float degrees, bool levelEnds, const std::string& phase) {
        GameObject* probe = t.world.CreateObject("Probe");
        const Vec2 from = thrower().SpearPosition();
        const float speed = thrower().maxCharge * thrower().spearSpeed;
        const Vec2 launch{speed * std::cos(degrees * kDegToRad),
                          speed * std::sin(degrees * kDegToRad)};
        movement().target = probe;
        movement().gameOver = levelEnds;
        thrower().shot = true;
        for (float time = 0; !holeFound && time < 10; time += 1 / 60.f) {
            const Vec2 at = from + launch * time + gravity * (time * time / 2);
            probe->transform.SetPosition(Vec3{at, 0});
            if (at.y < from.y - 2) break;  // in the ground
            Frame(phase);
        }
        // Two seconds at 60 frames each, for the camera to settle on the landing or the
        // end-of-level framing.
        Run(120, phase + " landed");
        movement().gameOver = false;
        movement().cameraOffsetCurrent = movement().cameraOffset;
        // The target goes back to the real spear before the return starts and before the probe is
        // destroyed, so the camera isn't left following a destroyed object.
        movement().target = thrower().spear;
        thrower().reseting = true;
        for (int i = 0; i < 600 && thrower().reseting && !holeFound; ++i) Frame(phase + " back");
        t.world.Destroy(probe);
    }

    // Drags the view from right of the middle of the screen as far as it goes one way;
    // the press is held for a few frames first, so a physics step sees where it began.
    void SwipeAllTheWay(float pixels) {
        // On a 1280x720 screen the press is at (960, 360), and a drag of -5000 puts the pointer at
        // x -4040. The distance is far beyond any screen here, so the limit of the swipe decides
        // where the view stops.
        const Vec2 press{screen.width * 0.75f, screen.height * 0.5f};
        t.world.input.PointerDown(press);
        Run(3, "swipe press");
        t.world.input.SetPointer(press + Vec2{pixels, 0});
        Run(10, "swipe");
        t.world.input.PointerUp(press + Vec2{pixels, 0});
        Run(2, "swipe release");
    }

    PreferenceStore prefs;
    TestWorld t;
    NullRenderer renderer;
    std::unique_ptr<PhysicsWorld> physics;
    // Built from t.world, so it has to be declared after t.
    AnimationSystem animation{t.world};
    Vec2 gravity;
    Screen screen = kWide;
    // Never cleared; each test case has a fixture of its own.
    bool holeFound = false;
};

// The phases share one world and run in order, each starting from where the last one left the
// camera.
TEST_P(SceneryCoverageTest, FramesTheLevelAndCoversTheViewEverywhereTheCameraGoes) {
    const auto& [levelName, screens] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(levelName, screens.intro));
    // Measured before the first frame and used again for the home view.
    const Bounds hero = OuterBounds(thrower().gameObject());
    const Bounds start = movement().StartView(screen.width, screen.height);
    EXPECT_TRUE(start.Contains(hero.min) && start.Contains(hero.max))
        << "the intro " << Describe(start) << " cuts the thrower " << Describe(hero);
    Frame("intro");
    EXPECT_NEAR(cameraPos().x, start.center().x, kTolerance) << "the intro waits there";
    EXPECT_NEAR(cameraPos().y, start.center().y, kTolerance) << "the intro waits there";

    // Up to 20 seconds. A hole also ends the wait, and the assertion below then stops the test if
    // swiping isn't allowed yet.
    for (int i = 0; i < 1200 && !movement().allowSwipe && !holeFound; ++i) Frame("intro");
    ASSERT_TRUE(movement().allowSwipe);
    UseScreen(screens.swipe);
    // Gives the camera time to settle on the new shape before its position is compared.
    Run(30, "resting");

    // The camera rests where the framing says, and it frames the level.
    const Bounds home = movement().HomeView(screen.width, screen.height);
    // (The zoom stops once within 0.01 of the default size.)
    EXPECT_NEAR(cameraPos().x, home.center().x, kTolerance);
    EXPECT_NEAR(cameraPos().y, home.center().y, 0.011f);
    EXPECT_NEAR(camera().orthographicSize, home.extents().y, 0.011f);
    EXPECT_TRUE(home.Contains(hero.min) && home.Contains(hero.max))
        << "home " << Describe(home) << " cuts the thrower " << Describe(hero);
    // The lowest and highest x the camera's centre may take. If home lay outside them, the first
    // touch would snap the view to the nearer end.
    const Vec2 range = movement().SwipeRange(screen.width, screen.height);
    EXPECT_LE(range.x, home.center().x) << "a swipe would jump";
    EXPECT_GE(range.y, home.center().x) << "a swipe would jump";
    // The range is for the centre, so half a view is added on each side: centres from 0 to 12 with
    // a half width of 8 show x -8 to 20.
    const Bounds reach{{range.x - home.extents().x, home.min.y},
                       {range.y + home.extents().x, home.max.y}};
    std::vector<Enemy*> enemies;
    for (auto& root : t.world.scenes().GetSceneByName(levelName)->roots())
        root->GetComponentsInChildren(enemies);
    ASSERT_FALSE(enemies.empty());
    for (Enemy* enemy : enemies) {
        const Bounds body = OuterBounds(enemy->gameObject());
        EXPECT_TRUE(reach.Contains(body.min) && reach.Contains(body.max))
            << enemy->gameObject().Path() << " " << Describe(body) << " is out of reach "
            << Describe(reach);
    }

    if (movement().SwipeAllowed()) {
        // Dragging to the left moves the view right, to the upper end of the range; the second
        // drag crosses the whole range back.
        SwipeAllTheWay(-5000);
        EXPECT_NEAR(cameraPos().x, range.y, kTolerance);
        SwipeAllTheWay(5000);
        EXPECT_NEAR(cameraPos().x, range.x, kTolerance);
    }

    UseScreen(screens.throws);
    for (bool levelEnds : {false, true})
        for (float degrees : {90.f, 75.f, 45.f, 15.f, 120.f, 160.f})
            FollowThrow(degrees, levelEnds,
                        std::string(levelEnds ? "last throw " : "throw ") +
                            std::to_string(int(degrees)) + " degrees");
}

// Pairs every level with every screen case. GoogleTest accepts only letters, digits and
// underscores in these names and needs them unique, which binds the names in kScreens too; one
// result is Level_3_Resized.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, SceneryCoverageTest,
                         ::testing::Combine(::testing::ValuesIn(LevelScenes()),
                                            ::testing::ValuesIn(kScreens)),
                         [](const auto& test) {
                             return std::get<0>(test.param) + "_" + std::get<1>(test.param).name;
                         });

}  // namespace
}  // namespace vh::test
