#include "engine/storage/atomic_file.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/storage/file_calls.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace vh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The log outlives each test, so it is emptied first and its echo is switched back on afterwards.
class AtomicFile : public testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEcho(true); }

    // Gives an empty string for an empty log, so a missing warning fails the match and back() is
    // not called on an empty list.
    std::string LastWarning() const {
        return Log::Lines().empty() ? std::string() : Log::Lines().back().text;
    }

    test::ScopedTempFolder folder;
};

TEST_F(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    const auto path = folder / "LevelsData.os";
    const std::vector<uint8_t> longer(5000, 0xAB), shorter = {1, 2, 3};
    ASSERT_TRUE(WriteFileAtomically(path, longer));
    ASSERT_TRUE(WriteFileAtomically(path, shorter));
    EXPECT_EQ(ReadFile(path), shorter);  // no tail of the longer content
    // Empty content is a valid save: the file then exists with no bytes and reads as an empty
    // vector, not as nullopt.
    ASSERT_TRUE(WriteFileAtomically(path, {}));
    EXPECT_EQ(ReadFile(path), std::vector<uint8_t>{});
    EXPECT_THAT(folder.Names(), ElementsAre("LevelsData.os"));
    EXPECT_TRUE(Log::Lines().empty());
}

// The system's calls, each noted with what it was made on: the temporary file, the
// target or the folder.
class NotedCalls : public FileCalls {
  public:
    // The folder is compared as text with the path given to OpenFolder, so both must be spelled
    // alike.
    explicit NotedCalls(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::vector<std::string> notes;

    // The descriptor is known only after the real call; it is kept so later calls on it can be
    // noted as "temp".
    int MakeTemp(std::string& pathTemplate) override {
        file_ = FileCalls::MakeTemp(pathTemplate);
        notes.push_back("make temp");
        return file_;
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        notes.push_back("write " + Which(fd));
        return FileCalls::Write(fd, data, size);
    }
    int Sync(int fd) override {
        notes.push_back("sync " + Which(fd));
        return FileCalls::Sync(fd);
    }
    int Close(int fd) override {
        // Noted before file_ is reset, or the close would be recorded as "other".
        notes.push_back("close " + Which(fd));
        if (fd == file_) file_ = -1;  // the number may come back for the folder
        return FileCalls::Close(fd);
    }
    int Rename(const std::string& from, const std::string& to) override {
        notes.push_back("rename temp to " + std::filesystem::path(to).filename().string());
        return FileCalls::Rename(from, to);
    }
    int OpenFolder(const std::string& path) override {
        folderFd_ = FileCalls::OpenFolder(path);
        notes.push_back(path == folder_.string() ? "open folder" : "open " + path);
        return folderFd_;
    }

  private:
    // The temporary is compared first, so a stale file_ would make a folder with the same number
    // read as "temp".
    std::string Which(int fd) const {
        return fd == file_ ? "temp" : fd == folderFd_ ? "folder" : "other";
    }
    std::filesystem::path folder_;
    int file_ = -1, folderFd_ = -1;
};

// Flushing the data first keeps a crash from leaving the target's name on unfinished content.
// Flushing the folder afterwards makes the rename itself last.
TEST_F(AtomicFile, TheTemporaryIsFlushedBeforeTheRenameAndTheFolderAfterIt) {
    NotedCalls calls(folder.path());
    FileCalls::Use(&calls);
    const bool saved = WriteFileAtomically(folder / "LevelsData.os", std::vector<uint8_t>(10, 1));
    // The replacement is taken out before anything is asserted: a failed ASSERT_TRUE returns at
    // once, and the global pointer would outlive the local object.
    FileCalls::Use(nullptr);
    ASSERT_TRUE(saved);
    EXPECT_THAT(calls.notes, ElementsAre("make temp", "write temp", "sync temp", "close temp",
                                         "rename temp to LevelsData.os", "open folder",
                                         "sync folder", "close folder"));
}

TEST_F(AtomicFile, AFailedWriteKeepsWhatWasThere) {
    // The target is a folder with content, which no rename can replace.
    const auto path = folder / "ItemsData.os";
    // Lets the temporary be written and fails only at the rename, so the folder listing below also
    // shows that the temporary is removed after a failure.
    std::filesystem::create_directory(path);
    test::WriteText(path / "keep", "old");
    EXPECT_FALSE(WriteFileAtomically(path, std::vector<uint8_t>{1, 2, 3}));
    EXPECT_THAT(LastWarning(), HasSubstr(path.string()));
    EXPECT_EQ(test::ReadText(path / "keep"), "old");
    EXPECT_THAT(folder.Names(), ElementsAre("ItemsData.os"));

    Log::Clear();
    // A missing parent folder is not created; the save fails and the warning names the path.
    EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "x.os", std::vector<uint8_t>{1}));
    EXPECT_THAT(LastWarning(), HasSubstr("missing"));
}

TEST_F(AtomicFile, ReadFileReportsWhatItCannotRead) {
    EXPECT_EQ(ReadFile(folder / "absent"), std::nullopt);
    EXPECT_TRUE(Log::Lines().empty()) << "a missing file is no error";

    test::WriteText(folder / "big", std::string(100, 'x'));
    // The limit is inclusive: 100 bytes are refused at 99, not cut short, and read in full at 100.
    EXPECT_EQ(ReadFile(folder / "big", 99), std::nullopt);
    EXPECT_THAT(LastWarning(), HasSubstr("big"));
    EXPECT_EQ(ReadFile(folder / "big", 100)->size(), 100u);

    // The warning about "big" may hold the folder's path too, so it must go before that path is
    // looked for.
    Log::Clear();
    // A folder exists but cannot be read as a file, so unlike an absent path it leaves a warning.
    EXPECT_EQ(ReadFile(folder.path()), std::nullopt);
    EXPECT_THAT(LastWarning(), HasSubstr(folder.path().string()));
}

}  // namespace
}  // namespace vh
