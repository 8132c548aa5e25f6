/*
 * Checks how the desktop share sheet picks a file name for the picture, has it captured and
 * reports the share in the log. The capture is a function handed to the sheet, so a test can stand
 * in for the renderer.
 */
#include "engine/services/desktop_share_sheet.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

TEST(DesktopShareSheet, ThePictureKeepsToAPlainFileNameInTheDataFolder) {
    const struct {
        const char* requested;
        const char* used;
    } cases[] = {{"share.png", "share.png"},
                 {"score_2", "score_2.png"},
                 {"../escape.png", "share.png"},
                 {"/etc/cron.d/x.png", "share.png"},
                 {".hidden.png", "share.png"},
                 {"a b.png", "share.png"},
                 {"", "share.png"},
                 {"sub/dir.png", "share.png"}};
    // A bad name is replaced whole, not trimmed: "../escape.png" gives "share.png", not
    // "escape.png". Only a plain name that lacks the extension is kept and completed, as "score_2"
    // is.
    for (const auto& c : cases)
        EXPECT_EQ(DesktopShareSheet::PictureFile(c.requested), c.used) << c.requested;
}

TEST(DesktopShareSheet, SavesTheCaptureAndNamesTheFileInTheLog) {
    TestWorld t;
    auto folder = TempFolder("share");
    std::string captured;
    // Writes a small file in place of a real screenshot and returns true for success. The path it
    // receives is already complete, folder included.
    DesktopShareSheet sheet(folder, [&](const std::string& file) {
        captured = file;
        std::ofstream(file) << "png";
        return true;
    });
    sheet.ShareScreenshot({"I scored 4000!", "Vornhold", "https://vornhold.example/", "../up.png"});
    EXPECT_EQ(captured, (folder / "share.png").string());
    EXPECT_TRUE(std::filesystem::exists(folder / "share.png"));
    EXPECT_TRUE(t.LogContains("Shared: picture " + captured));
    // No window in tests, so no clipboard; the line still says what would be copied.
    EXPECT_TRUE(t.LogContains("I scored 4000! https://vornhold.example/"));

    // With neither a folder nor a capture function the share still goes through, only without a
    // picture.
    DesktopShareSheet nowhere({}, {});
    nowhere.ShareScreenshot({"Text", "", "", "share.png"});
    EXPECT_TRUE(t.LogContains("Shared: no picture"));
}

}  // namespace
}  // namespace vh::test
