/*
 * Feeds controller text straight to ParseAnimatorController and checks both ways it can end: a
 * controller with the unusable parts dropped and logged, or null with the reason in error. No file
 * or world is involved, only the text, the returned structure and the log.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/log.hpp"

namespace vh {
namespace {

bool Logged(const std::string& text) {
    for (const auto& line : Log::Lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

// A bad part of a controller is named and left out; the parts around it still work.
TEST(ControllerReader, BadPartsAreNamedAndLeftOutTheRestIsRead) {
    Log::SetEcho(false);
    // Logged searches the whole log, so older lines must go first.
    Log::Clear();
    std::string error;
    auto c = ParseAnimatorController(R"({
        "parameters": [{"name": 1}, {"name": "Open", "default": "yes"}],
        "clips": [{"name": "Pop", "tracks": [
            {"property": "scale", "keys": [[0, 1], [0.5, "big"], [1e300, 2], [1, 2]]},
            {"property": 7, "keys": [[0, 1]]}]},
            {"tracks": []}],
        "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"clip": "Pop"},
                                               {"name": "Popped", "clip": "Pop", "speed": "x"}],
                    "transitions": [{"from": "Idle"}, {"from": "Idle", "to": "Popped",
                                     "conditions": [{"parameter": "Open"}]}]}]})",
                                     "Partly", &error);
    // Asserted, not expected, because the lines below dereference c.
    ASSERT_NE(c, nullptr) << error;
    ASSERT_EQ(c->parameters.size(), 1u);
    EXPECT_EQ(c->parameters[0].name, "Open");
    // The string "yes" is not taken as true; the parameter is kept and its default stays false.
    EXPECT_FALSE(c->parameters[0].defaultValue);
    ASSERT_EQ(c->clips.size(), 1u);
    ASSERT_EQ(c->clips[0].tracks.size(), 1u);
    // Four keys shrink to two: "big" is no number and 1e300 does not fit a float. Those left, at
    // times 0 and 1, give the length of 1 checked next.
    EXPECT_EQ(c->clips[0].tracks[0].keys.size(), 2u);
    EXPECT_EQ(c->clips[0].length, 1.f);
    ASSERT_EQ(c->layers.size(), 1u);
    ASSERT_EQ(c->layers[0].states.size(), 2u);
    EXPECT_EQ(c->layers[0].states[1].speed, 1.f);
    ASSERT_EQ(c->layers[0].transitions.size(), 1u);
    // The index counts the states that were kept: the nameless one is gone, so Popped, third in
    // the text, is number 1.
    EXPECT_EQ(c->layers[0].transitions[0].to, 1);
    for (const char* line : {
             "a parameter: 'name' should be a string, found number 1",
             "a parameter: 'default' should be true or false, found string \"yes\"",
             "clip 'Pop' has the key a list, not [time, value] or [time, x, y]; left out",
             "clip 'Pop': 'property' should be a string, found number 7",
             "a clip: 'name' is missing",
             "layer 'Base', a state: 'name' is missing",
             "layer 'Base', a state: 'speed' should be a number, found string \"x\"",
             "layer 'Base', a transition: 'to' is missing",
         })
        EXPECT_TRUE(Logged("Animator controller 'Partly' " + std::string(line))) << line;
}

TEST(ControllerReader, AFileThatIsNoControllerIsRefusedWithTheReason) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {R"({"layers": [{"states": [{"name": "A", "speed": 1e999}]}]})", "broken JSON"},
        {R"([1, 2])", "not one JSON object"},
        {R"({"layers": [{"states": "none"}]})", "no usable layer"},
    };
    Log::SetEcho(false);
    // The texts fail at successive depths: 1e999 overflows a double and stops the JSON parser, the
    // array parses but is no object, and the last object has no layer with a list of states.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(ParseAnimatorController(c.text, "Bad", &error), nullptr) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace vh
