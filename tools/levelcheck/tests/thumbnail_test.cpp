#include "tools/levelcheck/thumbnail.hpp"

#include <gmock/gmock.h>

#include <fstream>

#include "tools/levelcheck/tests/fixture_level.hpp"

namespace vh::test {
namespace {
using ::testing::HasSubstr;

// Width and height from a PNG's header, or (0, 0).
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    auto word = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

TEST(ThumbnailTest, DrawsTheWholeLayoutAtTheAskedHeight) {
    FixtureLevel level("Level_14");  // a swipe reaches x 16.9; a goblin stands at 30
    const auto file = FixtureAssets().parent_path() / "levelcheck-thumbnail.png";
    std::string error;
    ASSERT_TRUE(WriteThumbnail(level.session, file.string(), {300, 2400}, error)) << error;
    auto [width, height] = PngSize(file);
    EXPECT_EQ(height, 300);
    // From the home view's left edge (-8) to past the far goblin (30.5), 10 units high.
    EXPECT_NEAR(width, 300 * (30.45 + 0.5 - (-8.5)) / 11, 3);
    std::filesystem::remove(file);
}

TEST(ThumbnailTest, AFolderThatCannotBeWrittenIsReported) {
    FixtureLevel level("Level_10");
    std::string error;
    EXPECT_FALSE(WriteThumbnail(level.session, "/nonexistent/folder/x.png", {}, error));
    EXPECT_THAT(error, HasSubstr("could not be written"));
}

}  // namespace
}  // namespace vh::test
