/*
 * Moves the same path aside twice, each time with a companion file, and checks that both copies
 * keep their text under different names.
 */
#include "engine/storage/broken_file.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/storage/temp_folder.hpp"

namespace vh {
namespace {

using testing::MatchesRegex;

TEST(BrokenFile, MovesTheFileAndItsCompanionsUnderAFreshName) {
    test::ScopedTempFolder folder;
    const auto file = folder / "LevelsData.os";
    std::vector<std::filesystem::path> moved;
    for (const char* content : {"first", "second"}) {
        test::WriteText(file, content);
        test::WriteText(file.string() + ".note", content);
        moved.push_back(MoveBrokenFileAside(file, {".note", ".absent"}));
        ASSERT_FALSE(moved.back().empty());
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(test::ReadText(moved.back()), content);
        EXPECT_EQ(test::ReadText(moved.back().string() + ".note"), content);
    }
    EXPECT_NE(moved[0], moved[1]);
    EXPECT_THAT(moved[0].filename().string(),
                MatchesRegex("LevelsData\\.os\\.broken-[0-9]{8}T[0-9]{6}Z(-[0-9]+)?"));
    // Two rounds leave two files each, the moved one and its .note; the .absent companion did not
    // exist and adds no name.
    EXPECT_EQ(folder.Names().size(), 4u);

    // A missing file is answered with an empty path.
    EXPECT_TRUE(MoveBrokenFileAside(folder / "absent").empty());
}

}  // namespace
}  // namespace vh
