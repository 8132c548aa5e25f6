/*
 * Counts how often a ParsedSceneCache goes to its source when the same scenes are asked for again.
 */
#include "tools/levelcheck/parsed_scene_cache.hpp"

#include <gtest/gtest.h>

namespace vh::test {
namespace {

class CountingSource : public SceneSource {
  public:
    bool Exists(const std::string& name) const override { return name != "Missing"; }
    std::shared_ptr<const void> Parse(const std::string& name) const override {
        ++parses;
        return Exists(name) ? std::make_shared<int>(1) : nullptr;
    }
    std::vector<std::unique_ptr<GameObject>> Build(const std::shared_ptr<const void>&,
                                                   const std::string&, World&) const override {
        return {};
    }
    // Parse is const in the interface, so the counter it raises has to be mutable.
    mutable int parses = 0;
};

TEST(ParsedSceneCacheTest, ParsesEachSceneOnceAndHandsOutTheSameParse) {
    CountingSource source;
    ParsedSceneCache cache(source);
    auto first = cache.Parse("Level_2");
    EXPECT_EQ(cache.Parse("Level_2"), first);
    EXPECT_EQ(cache.Parse("Missing"), nullptr);
    EXPECT_EQ(cache.Parse("Missing"), nullptr);
    // Four calls reach the source twice, once for each name: the null answer for Missing is
    // remembered too.
    EXPECT_EQ(source.parses, 2);
}

}  // namespace
}  // namespace vh::test
