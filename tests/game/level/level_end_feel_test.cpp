// Level 1 of the shipped game played to its end by one throw: the level stays in view
// after the last kill before the results come in, every score indicator is gone about a
// second after it appeared and none shows over the results, and the results sound "Win"
// and then one "Star" for each of the three stars earned, after the level's own end sound.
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

std::vector<std::string> ClipsPlayedSince(GameSession& session, size_t from) {
    auto* audio = session.world().GetSystem<AudioSystem>();
    auto* silent = audio ? dynamic_cast<NullAudioBackend*>(&audio->backend()) : nullptr;
    std::vector<std::string> clips;
    if (!silent) return clips;
    for (size_t i = from; i < silent->voices().size(); ++i)
        clips.push_back(silent->voices()[i].clip);
    return clips;
}

size_t VoicesSoFar(GameSession& session) {
    auto* audio = session.world().GetSystem<AudioSystem>();
    auto* silent = audio ? dynamic_cast<NullAudioBackend*>(&audio->backend()) : nullptr;
    return silent ? silent->voices().size() : 0;
}

TEST(LevelEndFeel, TheLastKillIsSeenBeforeTheResultsAndIndicatorsAreGoneByThen) {
    const std::filesystem::path script = TempFolder("end-feel-script") / "throw.json";
    std::ofstream(script) << R"([{"frame": 600, "throw": [-3, -0.45]}])";
    auto session = HeadlessSession("end-feel", script.string(), "Level_1");

    std::vector<std::pair<Ref<GameObject>, long long>> born;  // indicator, first frame seen
    long long ended = -1, panelShown = -1, oldestShown = 0, shownOnResults = -1;
    size_t voicesAtEnd = 0;
    for (int frame = 0; frame < 1200 && (ended < 0 || session->frame() < ended + 240); ++frame) {
        const size_t voicesBefore = VoicesSoFar(*session);
        session->Step();
        LevelManager* lm = LevelManager::Current();
        if (!lm || !lm->scoreUI) continue;
        if (ended < 0 && lm->gameOver) {
            ended = session->frame();
            voicesAtEnd = voicesBefore;
        }
        // Before the end the panel shows only behind the loading scene, drawn once.
        const bool panel =
            ended >= 0 && lm->finish && lm->finish->Find("Menu")->activeInHierarchy();
        if (panel && panelShown < 0) panelShown = session->frame();
        for (const auto& child : lm->scoreUI->children()) {
            if (!child->GetComponent<ScoreIndicator>()) continue;
            auto seen = std::find_if(born.begin(), born.end(),
                                     [&](const auto& b) { return b.first.get() == child.get(); });
            if (seen == born.end()) seen = born.insert(born.end(), {child.get(), session->frame()});
            if (child->ChildCount() == 0 || !child->Child(0)->activeInHierarchy()) continue;
            oldestShown = std::max(oldestShown, session->frame() - seen->second);
            if (panel && shownOnResults < 0) shownOnResults = session->frame();
        }
    }
    ASSERT_GE(ended, 0) << "the throw did not end the level";
    ASSERT_GE(panelShown, 0) << "the results never came";
    EXPECT_GE(born.size(), 3u) << "the hit's +100 and -1 and the bonus";
    EXPECT_LE(oldestShown, kFramesPerSecond * 1.05) << "an indicator outlives its second";
    EXPECT_EQ(shownOnResults, -1) << "an indicator shows on the results";
    EXPECT_GE(panelShown - ended, kFramesPerSecond) << "the results cover the level too soon";
    EXPECT_LE(panelShown - ended, kFramesPerSecond * 1.5) << "the results keep the player waiting";

    // The hit's own sounds come in the same frame; the end's are these, in this order.
    std::vector<std::string> clips = ClipsPlayedSince(*session, voicesAtEnd);
    std::erase_if(clips, [](const std::string& c) {
        return c != "Throw" && c != "Win" && c != "Lose" && c != "Star";
    });
    const std::vector<std::string> expected = {"Throw", "Win", "Star", "Star", "Star"};
    EXPECT_EQ(clips, expected);
}

}  // namespace
}  // namespace vh::test
