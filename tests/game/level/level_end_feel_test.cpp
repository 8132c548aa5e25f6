// Levels of the shipped game played to their end: the level stays in view after the last
// kill (or the boss's last throw) before the results come in, every score indicator is
// gone about a second after it appeared and none shows over the results, and the results
// sound "Win" and one "Star" for each star earned, or "Lose", after the level's own end
// sound; every throw at the boss that is used up sounds "BossThrow".
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <utility>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "engine/scene/world.hpp"
#include "game/level/level_manager.hpp"
#include "game/level/score_indicator.hpp"
#include "tests/support/headless_session.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

constexpr int kFramesPerSecond = 60;

const std::vector<NullAudioBackend::Voice>* Voices(GameSession& session) {
    auto* audio = session.world().GetSystem<AudioSystem>();
    auto* silent = audio ? dynamic_cast<NullAudioBackend*>(&audio->backend()) : nullptr;
    return silent ? &silent->voices() : nullptr;
}

struct LevelEnd {
    long long ended = -1;           // frame of the end
    long long panelShown = -1;      // first frame the results' panel shows after it
    long long oldestShown = 0;      // frames the longest-lived indicator was seen
    long long shownOnResults = -1;  // first frame an indicator showed over the results
    int indicators = 0;
    std::vector<std::string> before, after;  // clips played before and from the end on
};

LevelEnd PlayToTheEnd(const std::string& name, const std::string& scene,
                      const std::string& throws) {
    const std::filesystem::path script = TempFolder(name + "-script") / "throws.json";
    std::ofstream(script) << throws;
    auto session = HeadlessSession(name, script.string(), scene);
    LevelEnd end;
    std::vector<std::pair<Ref<GameObject>, long long>> born;  // indicator, first frame seen
    size_t voicesAtEnd = 0;
    for (int frame = 0; frame < 3000 && (end.ended < 0 || session->frame() < end.ended + 240);
         ++frame) {
        const size_t voicesBefore = Voices(*session) ? Voices(*session)->size() : 0;
        session->Step();
        LevelManager* lm = LevelManager::Current();
        if (!lm || !lm->scoreUI) continue;
        if (end.ended < 0 && lm->gameOver) {
            end.ended = session->frame();
            voicesAtEnd = voicesBefore;
        }
        // Before the end the panel shows only behind the loading scene, drawn once.
        const bool panel =
            end.ended >= 0 && lm->finish && lm->finish->Find("Menu")->activeInHierarchy();
        if (panel && end.panelShown < 0) end.panelShown = session->frame();
        for (const auto& child : lm->scoreUI->children()) {
            if (!child->GetComponent<ScoreIndicator>()) continue;
            auto seen = std::find_if(born.begin(), born.end(),
                                     [&](const auto& b) { return b.first.get() == child.get(); });
            if (seen == born.end()) seen = born.insert(born.end(), {child.get(), session->frame()});
            if (child->ChildCount() == 0 || !child->Child(0)->activeInHierarchy()) continue;
            end.oldestShown = std::max(end.oldestShown, session->frame() - seen->second);
            if (panel && end.shownOnResults < 0) end.shownOnResults = session->frame();
        }
    }
    end.indicators = int(born.size());
    if (const auto* voices = Voices(*session))
        for (size_t i = 0; i < voices->size(); ++i)
            (i < voicesAtEnd ? end.before : end.after).push_back((*voices)[i].clip);
    return end;
}

// The clips of these names, in order.
std::vector<std::string> Only(std::vector<std::string> clips,
                              const std::vector<std::string>& names) {
    std::erase_if(clips, [&](const std::string& c) {
        return std::find(names.begin(), names.end(), c) == names.end();
    });
    return clips;
}

void ExpectTheEndIsSeenFirst(const LevelEnd& end) {
    ASSERT_GE(end.ended, 0) << "the throws did not end the level";
    ASSERT_GE(end.panelShown, 0) << "the results never came";
    EXPECT_GE(end.panelShown - end.ended, kFramesPerSecond)
        << "the results cover the level too soon";
    EXPECT_LE(end.panelShown - end.ended, kFramesPerSecond * 1.5) << "the results keep one waiting";
    EXPECT_LE(end.oldestShown, kFramesPerSecond * 1.05) << "an indicator outlives its second";
    EXPECT_EQ(end.shownOnResults, -1) << "an indicator shows on the results";
}

TEST(LevelEndFeel, AWinIsSeenThenSoundsWinAndAStarForEachStar) {
    const LevelEnd end =
        PlayToTheEnd("end-feel-win", "Level_1", R"([{"frame": 600, "throw": [-3, -0.45]}])");
    ExpectTheEndIsSeenFirst(end);
    EXPECT_GE(end.indicators, 3) << "the hit's +100 and -1 and the bonus";
    const std::vector<std::string> expected = {"Throw", "Win", "Star", "Star", "Star"};
    EXPECT_EQ(Only(end.after, {"Throw", "Win", "Lose", "Star"}), expected);
}

TEST(LevelEndFeel, ALostBossLevelIsSeenThenSoundsLoseAndEveryUsedThrowBossThrow) {
    std::string throws = "[";
    for (int k = 0; k < 6; ++k)  // six short throws, none of them near the boss
        throws += (k ? ", " : "") + std::string(R"({"frame": )") + std::to_string(560 + 260 * k) +
                  R"(, "throw": [-2.0, 0.2]})";
    const LevelEnd end = PlayToTheEnd("end-feel-lose", "Level_30", throws + "]");
    ExpectTheEndIsSeenFirst(end);
    EXPECT_EQ(Only(end.before, {"BossThrow"}).size(), 5u)
        << "six throws: five used up, the last ends";
    const std::vector<std::string> expected = {"Throw", "Lose"};
    EXPECT_EQ(Only(end.after, {"Throw", "Win", "Lose", "Star"}), expected);
}

}  // namespace
}  // namespace vh::test
