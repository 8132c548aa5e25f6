#include "engine/storage/atomic_file.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace vh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AtomicFile : public testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEcho(true); }

    std::string LastWarning() const {
        return Log::Lines().empty() ? std::string() : Log::Lines().back().text;
    }

    test::TempFolder folder;
};

TEST_F(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    const auto path = folder / "LevelsData.os";
    const std::vector<uint8_t> longer(5000, 0xAB), shorter = {1, 2, 3};
    ASSERT_TRUE(WriteFileAtomically(path, longer));
    ASSERT_TRUE(WriteFileAtomically(path, shorter));
    EXPECT_EQ(ReadFile(path), shorter);  // no tail of the longer content
    ASSERT_TRUE(WriteFileAtomically(path, {}));
    EXPECT_EQ(ReadFile(path), std::vector<uint8_t>{});
    EXPECT_THAT(folder.Names(), ElementsAre("LevelsData.os"));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(AtomicFile, AFailedWriteKeepsWhatWasThere) {
    // The target is a folder with content, which no rename can replace.
    const auto path = folder / "ItemsData.os";
    std::filesystem::create_directory(path);
    test::WriteText(path / "keep", "old");
    EXPECT_FALSE(WriteFileAtomically(path, std::vector<uint8_t>{1, 2, 3}));
    EXPECT_THAT(LastWarning(), HasSubstr(path.string()));
    EXPECT_EQ(test::ReadText(path / "keep"), "old");
    EXPECT_THAT(folder.Names(), ElementsAre("ItemsData.os"));

    Log::Clear();
    EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "x.os", std::vector<uint8_t>{1}));
    EXPECT_THAT(LastWarning(), HasSubstr("missing"));
}

TEST_F(AtomicFile, ReadFileReportsWhatItCannotRead) {
    EXPECT_EQ(ReadFile(folder / "absent"), std::nullopt);
    EXPECT_TRUE(Log::Lines().empty()) << "a missing file is no error";

    test::WriteText(folder / "big", std::string(100, 'x'));
    EXPECT_EQ(ReadFile(folder / "big", 99), std::nullopt);
    EXPECT_THAT(LastWarning(), HasSubstr("big"));
    EXPECT_EQ(ReadFile(folder / "big", 100)->size(), 100u);

    Log::Clear();
    EXPECT_EQ(ReadFile(folder.path()), std::nullopt);
    EXPECT_THAT(LastWarning(), HasSubstr(folder.path().string()));
}

}  // namespace
}  // namespace vh
