#include "engine/services/local_profile.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "engine/services/profile_screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

// The screen tests rely on this order: rows follow it, so row 1 is "Stage 2" in the list of boards
// and "a2" among the achievements.
LocalProfile::Catalogue TwoOfEach() {
    return {{{"b1", "Stage 1"}, {"b2", "Stage 2"}},
            {{"a1", "Welcome", "Reach level 3."}, {"a2", "1UP", "Buy a part."}}};
}

class LocalProfileTest : public ::testing::Test {
  protected:
    LocalProfileTest() : t(VORNHOLD_ASSETS_DIR), folder(TempFolder("profile")) {}

    // Each call opens the same file in the test's folder. Initialize belongs to it, since a
    // profile that was never initialised refuses to sign in.
    std::unique_ptr<LocalProfile> Profile() {
        auto p = std::make_unique<LocalProfile>(folder / "profile.db", &TwoOfEach);
        p->Initialize();
        return p;
    }
    void SignIn(LocalProfile& p) {
        p.Authenticate({});
        t.Frames(1);
    }
    // The outcome of a report, a frame later.
    std::optional<bool> Outcome(const std::function<void(GamesService::Done)>& report) {
        std::optional<bool> outcome;
        // The callback writes to a local variable, so it has to run before this function returns;
        // the frame below sees to that. An empty result means that no answer came within the
        // frame.
        report([&](bool ok) { outcome = ok; });
        t.Frames(1);
        return outcome;
    }
    // Looked up afresh on each call, because closing the screen takes it out of the world. Null
    // means no screen is open, and RowText must not be called then.
    ProfileScreen* Screen() {
        GameObject* o = t.world.Find("ProfileOverlay");
        return o ? o->GetComponent<ProfileScreen>() : nullptr;
    }
    std::string RowText(size_t row, const char* label) {
        return Screen()->Row(row)->Find(label)->GetComponent<Text>()->text;
    }

    TestWorld t;
    std::filesystem::path folder;
};

TEST_F(LocalProfileTest, SignInArrivesOnALaterFrameAndLastsUntilSignedOut) {
    auto profile = Profile();
    std::optional<bool> signedIn;
    profile->Authenticate([&](bool ok) { signedIn = ok; });
    EXPECT_FALSE(signedIn);
    t.Frames(1);
    EXPECT_EQ(signedIn, true);
    EXPECT_TRUE(profile->IsAuthenticated());
    profile->SignOut();
    EXPECT_FALSE(profile->IsAuthenticated());

    // Never initialised, so sign-in must answer false. The variable still holds true from above,
    // so false also proves that the callback ran.
    LocalProfile notStarted({}, &TwoOfEach);
    notStarted.Authenticate([&](bool ok) { signedIn = ok; });
    t.Frames(1);
    EXPECT_EQ(signedIn, false);
}

TEST_F(LocalProfileTest, ReportsNeedASignedInPlayerAndAKnownIdentifier) {
    auto profile = Profile();
    auto score = [&](const char* board) {
        return Outcome([&](auto done) { profile->ReportScore(100, board, done); });
    };
    // The board is known, so the refusal can only come from nobody being signed in.
    EXPECT_EQ(score("b1"), false);
    SignIn(*profile);
    EXPECT_EQ(score("b1"), true);
    EXPECT_EQ(score("elsewhere"), false);
    EXPECT_EQ(Outcome([&](auto done) { profile->ReportProgress("a1", 100, done); }), true);
    EXPECT_EQ(Outcome([&](auto done) { profile->ReportProgress("a9", 100, done); }), false);
    EXPECT_TRUE(t.LogContains("leaderboard \"elsewhere\" refused (not a known one)"));
}

TEST_F(LocalProfileTest, ScoresAndUnlocksAreKeptInTheDataFolder) {
    {
        auto profile = Profile();
        SignIn(*profile);
        // Reported out of order, so the ranking read back below, 300 down to 100, has to come from
        // sorting. The empty callback is allowed: the caller need not ask for the outcome.
        for (int s : {300, 100, 200}) profile->ReportScore(s, "b1", {});
        profile->ReportProgress("a1", 50, {});
        profile->ReportProgress("a2", 100, {});
        profile->ReportProgress("a2", 20, {});  // progress never goes back
    }
    // The first profile is gone by now, so these values come from the file. "a1" stopped at 50
    // percent and has no unlock time; "a2" stays at 100 despite the later report of 20.
    auto again = Profile();
    auto top = again->store().TopScores("b1", 5);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].score, 300);
    EXPECT_EQ(top[2].score, 100);
    EXPECT_FALSE(again->store().Progress("a1").unlockedAt);
    EXPECT_EQ(again->store().Progress("a2").percent, 100);
    EXPECT_TRUE(again->store().Progress("a2").unlockedAt);
}

TEST_F(LocalProfileTest, AnUnreadableFileIsMovedAsideAndANewOneStarted) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // profile opens the file.
    std::ofstream(folder / "profile.db") << "this is not a database, but someone's file";
    auto profile = Profile();
    EXPECT_TRUE(t.LogContains("is unreadable"));
    SignIn(*profile);
    EXPECT_EQ(Outcome([&](auto done) { profile->ReportScore(5, "b2", done); }), true);
    // Exactly one renamed copy must be left: the old content is neither deleted nor moved twice.
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        aside += e.path().filename().string().starts_with("profile.db.broken-");
    EXPECT_EQ(aside, 1);
}

// A locked profile.db stalled start-up 4 s, each report 2 s more.
TEST_F(LocalProfileTest, ALockHeldByAnotherProgramIsNeverWaitedForAndReportsAgainLater) {
    {
        auto profile = Profile();
        SignIn(*profile);
        profile->ReportScore(300, "b1", {});
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "profile.db").c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the write lock at once instead of at the first write, so the profile below
    // meets it from its start.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Started before the profile is built, so opening, reading and both refused reports share the
    // one second allowed below.
    const auto start = std::chrono::steady_clock::now();
    auto profile = Profile();
    SignIn(*profile);
    EXPECT_EQ(profile->store().TopScores("b1", 5).size(), 1u);  // still read
    EXPECT_EQ(Outcome([&](auto done) { profile->ReportScore(400, "b1", done); }), false);
    EXPECT_EQ(Outcome([&](auto done) { profile->ReportScore(500, "b1", done); }), false);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    // Two reports were refused, yet the log may mention the lock only once.
    int lines = 0;
    for (const LogLine& line : Log::Lines())
        lines += line.text.find("locked by another program") != std::string::npos;
    EXPECT_EQ(lines, 1);

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // The same profile object writes again as soon as the lock is released; it needs no restart.
    EXPECT_EQ(Outcome([&](auto done) { profile->ReportScore(500, "b1", done); }), true);
    EXPECT_EQ(profile->store().TopScores("b1", 1)[0].score, 500);
}

TEST_F(LocalProfileTest, TheScreensListBoardsScoresAndAchievements) {
    auto profile = Profile();
    profile->ShowAchievementsUI();
    t.Frames(1);
    EXPECT_EQ(Screen(), nullptr);  // nobody signed in
    SignIn(*profile);
    profile->ReportScore(900, "b1", {});
    profile->ReportScore(1200, "b1", {});
    profile->ReportProgress("a2", 100, {});

    // An empty board name opens the list of boards, one row each with its best score: 1200 rather
    // than 900 for the first, and a dash for the one without scores.
    profile->ShowLeaderboardUI("");
    t.Frames(1);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_EQ(Screen()->RowCount(), 2u);
    EXPECT_EQ(RowText(0, "Title"), "Stage 1");
    EXPECT_EQ(RowText(0, "Value"), "1200");
    EXPECT_EQ(RowText(1, "Value"), "-");
    EXPECT_FALSE(Screen()->backButton->gameObject().activeSelf());

    Screen()->Row(0)->GetComponent<Button>()->Click();  // into the board
    t.Frames(1);
    // Two rows again, but now they are the scores of "Stage 1", the best first.
    ASSERT_EQ(Screen()->RowCount(), 2u);
    EXPECT_EQ(Screen()->subtitle->text, "Stage 1");
    EXPECT_EQ(RowText(0, "Title"), "#1");
    EXPECT_EQ(RowText(1, "Value"), "900");
    ASSERT_TRUE(Screen()->backButton->gameObject().activeSelf());
    Screen()->backButton->Click();
    t.Frames(1);
    EXPECT_EQ(RowText(1, "Title"), "Stage 2");

    // Called while the boards are still open: the screen changes over to the achievements without
    // being closed first.
    profile->ShowAchievementsUI();
    t.Frames(1);
    EXPECT_EQ(Screen()->subtitle->text, "1 / 2");
    EXPECT_TRUE(Screen()->achievementsHeader->activeSelf());
    EXPECT_EQ(Screen()->Row(0)->Find("Icon")->GetComponent<Image>()->sprite, Screen()->lockedIcon);
    EXPECT_EQ(Screen()->Row(1)->Find("Icon")->GetComponent<Image>()->sprite,
              Screen()->unlockedIcon);
    EXPECT_EQ(RowText(1, "Detail"), "Buy a part.");
    Screen()->closeButton->Click();
    t.Frames(1);
    EXPECT_EQ(Screen(), nullptr);
}

}  // namespace
}  // namespace vh::test
