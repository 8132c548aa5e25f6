// A program beside the game: its output read as it comes, its end seen once the output is
// read, and a child that still runs stopped when its owner goes.
#include "engine/platform/child_process.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace vh {
namespace {

std::string ReadToEnd(ChildProcess& child) {
    std::string out;
    while (child.Read(out, true) != ChildProcess::Output::Ended) {
    }
    return out;
}

TEST(ChildProcess, OutputComesAndTheEndIsSeen) {
    ASSERT_TRUE(ChildProcess::Available());
    EXPECT_TRUE(std::filesystem::exists(ChildProcess::OwnProgram()));
    ChildProcess child;
    ASSERT_TRUE(child.Start("/bin/sh", {"sh", "-c", "echo one; echo two"}));
    EXPECT_TRUE(child.running());
    EXPECT_FALSE(child.Start("/bin/sh", {"sh", "-c", "true"}));  // one at a time
    EXPECT_EQ(ReadToEnd(child), "one\ntwo\n");
    EXPECT_FALSE(child.running());
    std::string more;
    EXPECT_EQ(child.Read(more, false), ChildProcess::Output::Ended);
    // Once ended, the same object starts another.
    ASSERT_TRUE(child.Start("/bin/sh", {"sh", "-c", "echo three"}));
    EXPECT_EQ(ReadToEnd(child), "three\n");
}

TEST(ChildProcess, ReadingDoesNotWaitAndTheOwnerStopsTheChild) {
    const auto before = std::chrono::steady_clock::now();
    {
        ChildProcess child;
        ASSERT_TRUE(child.Start("/bin/sh", {"sh", "-c", "exec sleep 30"}));
        std::string out;
        EXPECT_EQ(child.Read(out, false), ChildProcess::Output::None);
        EXPECT_TRUE(out.empty());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(20));
}

TEST(ChildProcess, AProgramThatCannotStartFails) {
    ChildProcess child;
    EXPECT_FALSE(child.Start("/nonexistent/program", {"program"}));
    EXPECT_FALSE(child.Start("/bin/sh", {}));
    EXPECT_FALSE(child.running());
}

}  // namespace
}  // namespace vh
