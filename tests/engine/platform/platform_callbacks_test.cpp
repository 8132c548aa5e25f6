#include "engine/services/platform_callbacks.hpp"

#include <gtest/gtest.h>

#include "engine/scene/world.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

// Posts in each of its frames, as a button handler inside a frame would; it runs before
// the callbacks' own object, which it creates with its first post.
class Poster : public Behaviour {
  public:
    std::vector<std::pair<long long, long long>> postedAndRan;
    void Update() override {
        if (postedAndRan.size() >= 3) return;
        size_t i = postedAndRan.size();
        postedAndRan.push_back({world().time.frameCount, -1});
        PlatformCallbacks::Post([this, i] { postedAndRan[i].second = world().time.frameCount; });
    }
};

TEST(PlatformCallbacks, RunOnTheFrameAfterTheyWerePosted) {
    TestWorld t;
    auto* poster = t.world.CreateObject("Poster")->AddComponent<Poster>();
    t.Frames(5);
    ASSERT_EQ(poster->postedAndRan.size(), 3u);
    for (const auto& [posted, ran] : poster->postedAndRan) EXPECT_EQ(ran, posted + 1);
}

}  // namespace
}  // namespace vh::test
