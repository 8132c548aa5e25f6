// Two copies of the game on one data folder would write over each other's progress: the
// second one refuses to start, says why and leaves the folder as it was; the lock of a
// game that was killed is taken over by the next start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/data_folder_lock.hpp"
#include "game/app/game_app.hpp"
#include "tests/engine/storage/temp_folder.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

// Runs the game binary's main in a child on `folder`, with its error output in `errors`.
pid_t StartGame(const std::filesystem::path& folder, const std::filesystem::path& errors,
                std::vector<std::string> extra) {
    const pid_t child = fork();
    if (child != 0) return child;
    const int out = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, STDERR_FILENO);
    Application::ResetQuit();  // a test before in this process may have quit its game
    std::vector<std::string> args = {"vornhold",      "--headless", "--data-dir",
                                     folder.string(), "--assets",   VORNHOLD_ASSETS_DIR};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    _exit(RunGame(static_cast<int>(argv.size()), argv.data()));
}

int ExitCodeOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// True once another process holds the folder's lock.
bool HeldElsewhere(const std::filesystem::path& folder) {
    for (int i = 0; i < 1000; ++i) {
        if (!DataFolderLock(folder).held()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

std::string TextOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(OneGamePerFolderTest, ALockIsHeldUntilItsHolderLetsGo) {
    ScopedTempFolder folder;
    std::optional<DataFolderLock> first(folder.path());
    EXPECT_TRUE(first->held());
    EXPECT_FALSE(DataFolderLock(folder.path()).held());
    first.reset();
    EXPECT_TRUE(DataFolderLock(folder.path()).held());
}

TEST(OneGamePerFolderTest, ASecondCopyRefusesAndTheLockOfAKilledGameIsTakenOver) {
    Log::SetEcho(false);
    ScopedTempFolder folder, logs;
    const pid_t first = StartGame(folder.path(), logs / "first.txt", {});  // runs until killed
    ASSERT_TRUE(HeldElsewhere(folder.path()));
    // Held still, so that whatever changes in the folder is the second copy's doing.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(first, SIGSTOP);
    const auto before = FolderContents(folder.path());

    const pid_t second = StartGame(folder.path(), logs / "second.txt", {"--frames", "60"});
    EXPECT_EQ(ExitCodeOf(second), 3);
    EXPECT_NE(
        TextOf(logs / "second.txt")
            .find("Vornhold is already running with the data folder " + folder.path().string()),
        std::string::npos)
        << TextOf(logs / "second.txt");
    const auto after = FolderContents(folder.path());
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : after)
        if (!before.contains(name) || before.at(name) != bytes) changed.push_back(name);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(changed.empty()) << "the second copy wrote " << testing::PrintToString(changed);

    ::kill(first, SIGKILL);
    EXPECT_EQ(ExitCodeOf(first), -SIGKILL);
    const pid_t next = StartGame(folder.path(), logs / "next.txt", {"--frames", "60"});
    EXPECT_EQ(ExitCodeOf(next), 0) << TextOf(logs / "next.txt");
}

}  // namespace
}  // namespace vh::test
