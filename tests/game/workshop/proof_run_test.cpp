// The proof's result line as the child writes it: a passing and a refused proof read back
// with their reasons, and a broken line is an error, never an exception.
#include "game/workshop/proof_run.hpp"

#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(ProofLine, ReadsResultsAndReasons) {
    const ProofResult passed =
        ParseProofLine(R"({"ok":true,"rest":[],"unrested":[],"solution":{"found":true,"tries":2,)"
                       R"("throws":[[-2.5,-0.5],[-2.2,0.1]]},"stars":[4,3,2]})");
    EXPECT_TRUE(passed.ok);
    EXPECT_EQ(passed.tries, 2);
    EXPECT_EQ(passed.solution.size(), 2u);
    EXPECT_EQ(passed.stars, (StarThresholds{4, 3, 2}));

    const ProofResult refused = ParseProofLine(
        R"({"ok":false,"rest":["Goblin (2): moved 0.3 units"],"unrested":[{"drag":[-2,1],"why":"x"}],)"
        R"("solution":{"found":false,"tries":0,"throws":[]},"stars":[0,0,0]})");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.restMoves, std::vector<std::string>{"Goblin (2): moved 0.3 units"});
    ASSERT_EQ(refused.unrested.size(), 1u);
    EXPECT_EQ(refused.unrested[0], (Vec2{-2, 1}));
    EXPECT_FALSE(refused.stars.proven());
}

TEST(ProofLine, ABrokenLineIsAnError) {
    EXPECT_EQ(ParseProofLine(R"({"ok":false,"error":"the level does not load"})").error,
              "the level does not load");
    for (const char* line : {"", "{", "[1,2]", R"({"ok":"yes"})", R"({"ok":true,"rest":5})",
                             R"({"solution":{"tries":"two"}})"}) {
        const ProofResult r = ParseProofLine(line);
        EXPECT_FALSE(r.ok) << line;
        EXPECT_FALSE(r.stars.proven()) << line;
    }
}

}  // namespace
}  // namespace vh
