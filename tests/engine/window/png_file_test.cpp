/*
 * Writes a small one-colour picture with WritePngFile into a temporary folder, then judges the
 * result by loading the file with SDL_image and by searching the log. The fixture gives each test
 * a fresh picture and an emptied log, so a line that is found comes from that test. The failure
 * case swaps in its own FileCalls for the length of one write.
 */
#include "engine/window/png_file.hpp"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "engine/core/log.hpp"
#include "engine/storage/file_calls.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace vh {
namespace {

using testing::HasSubstr;

bool Logged(const std::string& text) {
    for (const LogLine& line : Log::Lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

class PngFile : public testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // The sides differ, so a width of 8 read back cannot be the height, nor the 0 that stands
        // for an unreadable file.
        picture = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
        // A fatal failure here skips the test body but not TearDown, where SDL_FreeSurface accepts
        // null.
        ASSERT_NE(picture, nullptr);
        SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 40, 10, 255));
    }
    void TearDown() override {
        SDL_FreeSurface(picture);
        Log::SetEcho(true);
    }
    // The file as a picture: its width, or 0 when it is no PNG.
    static int WidthOf(const std::filesystem::path& file) {
        SDL_Surface* read = IMG_Load(file.c_str());
        const int width = read ? read->w : 0;
        SDL_FreeSurface(read);
        return width;
    }

    SDL_Surface* picture = nullptr;
    test::ScopedTempFolder folder;
};

TEST_F(PngFile, WritesAPictureThatReadsBack) {
    const auto file = folder / "share.png";
    ASSERT_TRUE(WritePngFile(*picture, file));
    EXPECT_EQ(WidthOf(file), 8);
    EXPECT_TRUE(Logged("Screenshot written to " + file.string()));
}

// A symlink used to be followed (its target overwritten) and a FIFO to hang the game
// forever on the open.
TEST_F(PngFile, ASymlinkOrAFifoAtThePathIsReplacedNotFollowed) {
    const auto file = folder / "share.png";
    const auto elsewhere = folder / "elsewhere.txt";
    test::WriteText(elsewhere, "keep me");
    std::filesystem::create_symlink(elsewhere, file);
    ASSERT_TRUE(WritePngFile(*picture, file));
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(WidthOf(file), 8);
    EXPECT_EQ(test::ReadText(elsewhere), "keep me");

    // mkfifo fails with EEXIST while the name is taken.
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    ASSERT_TRUE(WritePngFile(*picture, file));
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(WidthOf(file), 8);
}

class FullDisk : public FileCalls {
  public:
    // Fails as write(2) does on a full disk, with -1 and errno set; the calls not overridden stay
    // as in FileCalls.
    ssize_t Write(int, const void*, size_t) override {
        errno = ENOSPC;
        return -1;
    }
};

// A full disk left a cut-short file logged as "Screenshot written".
TEST_F(PngFile, AFullDiskIsLoggedAsAFailureAndKeepsTheOldPicture) {
    const auto file = folder / "share.png";
    test::WriteText(file, "old picture");
    FullDisk full;
    FileCalls::Use(&full);
    const bool written = WritePngFile(*picture, file);
    // The object is a local, so it is taken out before the test ends; an ASSERT between the two
    // Use calls could return early and leave a dangling pointer.
    FileCalls::Use(nullptr);
    EXPECT_FALSE(written);
    EXPECT_TRUE(Logged("Screenshot " + file.string() + " not written"));
    EXPECT_FALSE(Logged("Screenshot written"));
    EXPECT_EQ(test::ReadText(file), "old picture");
}

}  // namespace
}  // namespace vh
