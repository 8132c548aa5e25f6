#include "game/app/state_dump.hpp"

#include <gtest/gtest.h>

#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

// The dump is written out recursively: a chain of objects one step past the bound is cut
// there, its last parent saying how many it left out.
TEST(StateDump, ObjectsPastTheDepthBoundAreLeftOutAndCounted) {
    TestWorld t;
    GameObject* root = t.world.CreateObject("Level1");
    GameObject* last = root;
    for (int i = 2; i <= kMaxDumpedDepth + 1; ++i)
        last = t.world.CreateObject("Level" + std::to_string(i), last);
    const nlohmann::json dump = DumpObject(*root);
    const nlohmann::json* deepest = &dump;
    int depth = 1;
    while (!(*deepest)["children"].empty()) {
        deepest = &(*deepest)["children"][0];
        ++depth;
    }
    EXPECT_EQ(depth, kMaxDumpedDepth);
    EXPECT_EQ((*deepest)["name"], "Level" + std::to_string(kMaxDumpedDepth));
    EXPECT_EQ((*deepest)["childrenLeftOut"], 1);
    EXPECT_FALSE(dump.contains("childrenLeftOut"));
    EXPECT_FALSE(dump.dump().empty());
}

}  // namespace
}  // namespace vh::test
