/*
 * Loads scenes from the test data folder and checks what they turn into: objects, component
 * fields, references between them, copies of templates, and log lines for values that cannot be
 * used. Load requests a scene, has the request carried out at once and returns the scene, or null
 * if it was not loaded. Most checks go through TestProbe, whose fields show what became of the
 * values in the file.
 */
#include <gtest/gtest.h>

#include "engine/serial/json_reflector.hpp"
#include "tests/engine/serial/test_probe.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

class SceneFileTest : public ::testing::Test {
  protected:
    // The probe type is registered before a test body runs; otherwise a scene that names it would
    // have its probes reported as an unknown component type.
    SceneFileTest() : t(std::string(VORNHOLD_TEST_DATA) + "/serial") { RegisterTestProbe(); }
    Scene* Load(const std::string& name) {
        t.world.scenes().LoadScene(name);
        // Carries out the requested load here, so a test gets its scene without running a frame.
        t.world.scenes().ProcessOperations();
        return t.world.scenes().GetSceneByName(name);
    }
    TestWorld t;
};

TEST_F(SceneFileTest, EveryFieldKindIsReadFromTheFile) {
    Scene* scene = Load("Fields");
    ASSERT_NE(scene, nullptr);
    GameObject* holder = scene->Find("Holder");
    EXPECT_EQ(holder->tag, "Enemy");
    EXPECT_EQ(holder->layer, 4);
    EXPECT_EQ(holder->transform.localPosition, (Vec3{1, 2, 3}));
    EXPECT_EQ(holder->transform.localRotation, 45);
    EXPECT_EQ(holder->transform.localScale, (Vec2{2, 3}));
    auto* p = holder->GetComponent<TestProbe>();
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, 7);
    EXPECT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->label, "hi");
    EXPECT_EQ(p->offset, (Vec2{1, 2}));
    EXPECT_EQ(p->point, (Vec3{1, 2, 3}));
    EXPECT_EQ(p->tint, Color::Rgba255(255, 0, 0, 128));
    EXPECT_EQ(p->mode, ProbeMode::C);
    EXPECT_EQ(p->target.get(), holder->Find("Child"));
    // A component reference leads to the probe on the object named Other, where target above leads
    // to an object itself.
    EXPECT_EQ(p->partner.get(), scene->Find("Other")->GetComponent<TestProbe>());
    EXPECT_TRUE(p->prefab);
    EXPECT_EQ(p->points.size(), 2u);
    EXPECT_EQ(p->names, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(p->settings.size(), 2u);
    EXPECT_EQ(p->settings[1].name, "second");
    EXPECT_EQ(p->settings[1].value, 2);
}

TEST_F(SceneFileTest, ProblemsInTheFileAreNamedAndTheRestStillLoads) {
    Scene* scene = Load("Fields");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(t.LogContains("unknown component type 'NoSuchComponent' on object 'Holder'"));
    EXPECT_TRUE(t.LogContains("unknown field 'unknownField' of TestProbe on 'Holder'"));
    EXPECT_TRUE(t.LogContains("field 'count' should be an integer"));
    EXPECT_TRUE(t.LogContains("reference 'Nowhere/ToBeFound'"));
    EXPECT_TRUE(t.LogContains("scenes/Fields.json"));
    // The same object carries two probes: the first holds the good values read in the test above,
    // the second the wrong count.
    auto probes = scene->Find("Holder")->GetComponents<TestProbe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[1]->count, 0);  // the wrong value left the default
}

// Values of the wrong type or out of range: each named in one line; the object or
// component they spoil is skipped, a field keeps its default, everything else loads.
TEST_F(SceneFileTest, ValuesOfTheWrongTypeAreNamedAndTheRestLoads) {
    Scene* scene = Load("BadValues");
    ASSERT_NE(scene, nullptr);
    const std::string file = "scenes/BadValues.json: ";
    const std::string probe = "TestProbe on 'BadTypes': ";
    // Each text is looked up with the file name in front, so a problem has to name both file and
    // place. 4294967296 is 2^32, too large for an int, and 1e300 is too large for a float.
    const std::string lines[] = {
        "object 'GameObject': 'name' should be a string, found number 7",
        "a component of object 'BadTypes' has the type number 3; skipped",
        "a component of object 'BadTypes' has the type null; skipped",
        "a component of object 'BadTypes' has no type; skipped",
        probe + "field 'count' should be an integer, found number 4294967296; default kept",
        probe + "field 'speed' should be a number, found number 1e+300; default kept",
        probe + "field 'tint' should be a colour \"#RRGGBB\" or \"#RRGGBBAA\", found string " +
            "\"#zzzzzz\"; default kept",
        probe + "field 'offset' should be [x, y], found a list; default kept",
        "an object under '' names the template number 5; skipped",
        "object 'Fine': 'tag' should be a string, found number 3",
        "object 'Fine' has an unknown layer number 99; Default used",
        "object 'Fine': 'active' should be true or false, found string \"no\"",
        "objects under 'Level64' are nested more than 64 deep; skipped",
    };
    for (const std::string& line : lines) EXPECT_TRUE(t.LogContains(file + line)) << line;

    // The object whose name was the number 7 goes by the default name, and its component is still
    // read, with a count of 3.
    EXPECT_EQ(scene->Find("GameObject")->GetComponent<TestProbe>()->count, 3);
    auto probes = scene->Find("BadTypes")->GetComponents<TestProbe>();
    // The three components without a usable type are skipped, which leaves the one probe.
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0]->count, 0);
    EXPECT_EQ(probes[0]->speed, 0.f);
    EXPECT_EQ(probes[0]->tint, Color{});
    // A good value among bad ones: a field that fails does not stop the others from being read.
    EXPECT_EQ(probes[0]->label, "kept");
    EXPECT_EQ(scene->Find("BadTemplate"), nullptr);
    GameObject* fine = scene->Find("Fine");
    EXPECT_EQ(fine->tag, "Untagged");
    // The unknown layer 99 became Default, which is layer 0.
    EXPECT_EQ(fine->layer, 0);
    EXPECT_TRUE(fine->activeSelf());
    GameObject* deepest = scene->Find("Level1");
    // Goes down one level per step, from Level2 to Level64, and stops at null, so a missing level
    // fails the assertion below instead of being dereferenced.
    for (int i = 2; i <= 64 && deepest; ++i) deepest = deepest->Find("Level" + std::to_string(i));
    ASSERT_NE(deepest, nullptr);
    // Level1 counts as the first of the 64 levels: Level64 is still made, but what lies under it
    // is not.
    EXPECT_EQ(deepest->ChildCount(), 0u);
}

TEST_F(SceneFileTest, TemplateCopyInASceneTakesOverridesAndKeepsItsOwnReferences) {
    Scene* scene = Load("Fields");
    GameObject* crate = scene->Find("BigCrate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->transform.localPosition.x, 5);
    auto* probe = crate->GetComponent<TestProbe>();
    // A plain copy of the template has a count of 1, as the next test shows; the scene's override
    // makes it 99 here.
    EXPECT_EQ(probe->count, 99);
    // The reference leads to the Lid inside this copy.
    EXPECT_EQ(probe->target.get(), crate->Find("Lid"));
    // The override changed the probe that came with the template and added no second one.
    EXPECT_EQ(crate->GetComponents<TestProbe>().size(), 1u);
}

TEST_F(SceneFileTest, InstantiatedCopiesAreIndependentAndPlacedAtTheirPose) {
    Load("Fields");
    PrefabRef crate = t.library.PrefabByName("Crate");
    GameObject* parent = t.world.Find("Other");
    parent->transform.localPosition = {10, 0, 0};
    // The pose is given in world space: with the parent at x = 10, Position().x reads 12, not 22.
    GameObject* a = Instantiate(crate, Vec3{12, 1, 0}, 90, parent);
    GameObject* b = Instantiate(crate);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->parent(), parent);
    EXPECT_NEAR(a->transform.Position().x, 12, 1e-4);
    EXPECT_NEAR(a->transform.Rotation(), 90, 1e-4);
    a->GetComponent<TestProbe>()->count = 5;
    // The change to a leaves b at the template's value, so the copies share no fields.
    EXPECT_EQ(b->GetComponent<TestProbe>()->count, 1);
    EXPECT_EQ(a->GetComponent<TestProbe>()->target.get(), a->Find("Lid"));
    EXPECT_EQ(b->GetComponent<TestProbe>()->target.get(), b->Find("Lid"));
}

TEST_F(SceneFileTest, WrittenFieldsReadBackTheSame) {
    Scene* scene = Load("Fields");
    auto* original = scene->Find("Holder")->GetComponent<TestProbe>();
    nlohmann::json written = FieldsToJson(*original);
    // References are written as text, an object by its path in the scene and a template by its
    // name.
    EXPECT_EQ(written["target"], "Holder/Child");
    EXPECT_EQ(written["prefab"], "Crate");

    // Read the written fields into a fresh probe placed where the references resolve.
    TestProbe copy;
    // The reader hands out references as a path and a slot. They are gathered here and bound after
    // Reflect; the slots lead to fields of copy, so copy has to stay in place until then.
    std::vector<std::pair<std::string, RefSlot>> refs;
    JsonReader::Hooks hooks;
    hooks.prefab = [&](const std::string& name) { return t.library.Prefab(name); };
    hooks.reference = [&](const std::string& path, RefSlot slot) { refs.emplace_back(path, slot); };
    JsonReader reader(written, hooks);
    // The same Reflect that gave the written names now asks the reader for them and fills the
    // fields.
    copy.Reflect(reader);
    // The object at the path is passed even for partner, which refers to a component; the
    // comparison below holds only if that slot is bound to the right probe.
    for (auto& [path, slot] : refs) slot.bind(scene->Find(path));
    EXPECT_EQ(FieldsToJson(copy), written);
    // Empty when Reflect has asked for each written key, so no name was written that is not read.
    EXPECT_TRUE(reader.UnknownKeys().empty());
}

// A scene that must fail to load, and a part of the log line that gives the reason.
struct BadScene {
    const char* name;
    const char* logged;
};

class BadSceneTest : public SceneFileTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneTest, IsNotLoadedAndTheLogSaysWhy) {
    EXPECT_EQ(Load(GetParam().name), nullptr);
    EXPECT_TRUE(t.LogContains(GetParam().logged)) << GetParam().name;
}

// The function at the end makes each scene name the suffix of its test, so the names must be
// unique and hold only letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSceneTest,
    ::testing::Values(BadScene{"Broken", "scenes/Broken.json: broken JSON at byte"},
                      BadScene{"NotAnObject", "scenes/NotAnObject.json: needs an \"objects\" list"},
                      BadScene{"Missing", "scenes/Missing.json: cannot be read"},
                      BadScene{"OutOfRange", "scenes/OutOfRange.json: broken JSON"},
                      BadScene{"NotInBuild", "Scene \"NotInBuild\" is not in the build"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SceneFileTest, AMissingTemplateIsLoggedAndCopiesNothing) {
    PrefabRef missing = t.library.PrefabByName("NoSuchTemplate");
    // A template that is not found gives an empty reference, which Instantiate answers with null.
    EXPECT_FALSE(missing);
    EXPECT_EQ(Instantiate(missing), nullptr);
    EXPECT_TRUE(t.LogContains("Template \"NoSuchTemplate\" not found"));
}

}  // namespace
}  // namespace vh::test
