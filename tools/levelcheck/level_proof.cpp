/*
 * Plays one workshop level through the rest check, the catch check and a solution search, and
 * writes the outcome to a stream as text lines. "progress" lines carry a fraction up to 1, and a
 * single "proof" line of JSON ends the run. The stages build on each other: the catch trials are
 * handed to the search as known throws, and the solution's tries set the star thresholds.
 * ProveLevelMain turns command-line arguments into a ProveLevel call on standard output.
 */
#include "tools/levelcheck/level_proof.hpp"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/progress/items_manager.hpp"
#include "game/workshop/my_levels.hpp"
#include "game/workshop/workshop_scene.hpp"
#include "tools/levelcheck/catch_check.hpp"
#include "tools/levelcheck/level_check.hpp"
#include "tools/levelcheck/level_session.hpp"
#include "tools/levelcheck/level_watch.hpp"
#include "tools/levelcheck/rest_check.hpp"
#include "tools/levelcheck/search_candidates.hpp"
#include "tools/levelcheck/solution_search.hpp"

namespace vh {
namespace {
using nlohmann::json;

constexpr int kJobs = 2;           // the game goes on beside the proof
constexpr size_t kCatchSteps = 8;  // progress steps of the catch check

void Progress(std::ostream& out, double done) {
    out << "progress " << done << "\n" << std::flush;
}

json Drag(const Throw& t) {
    return json::array({t.offset.x, t.offset.y});
}
}  // namespace

int ProveLevel(const std::filesystem::path& assets, const std::filesystem::path& dataFolder,
               const std::string& scene, std::ostream& out) {
    MyLevels::UseFolder(dataFolder / "workshop");
    Log::SetEcho(false);
    LevelSession session(assets);
    json proof{{"ok", false}};
    // Captures proof by reference, so the line holds whatever was filled in by the time of the
    // call; both ways out of ProveLevel go through here.
    auto finish = [&](int code) {
        out << "proof " << proof.dump() << "\n" << std::flush;
        return code;
    };
    // The proof is made with the default spear parts, whichever were selected before.
    if (ItemsManager* items = GameManager::gm ? GameManager::gm->im : nullptr)
        SelectParts(*items, {"1_default", "2_default", "3_default"});
    const ScreenShape screen = CheckedScreens().front();
    session.SetScreen(screen.width, screen.height);
    // The name is tested first, so a scene that MyLevels does not accept as a name is never
    // loaded.
    if (!MyLevels::IsName(scene) || !session.Load(scene)) {
        proof["error"] = "the level does not load";
        return finish(1);
    }
    Progress(out, 0.05);
    LevelManager& lm = *session.level();
    const LevelWatch watch(lm);

    const RestReport rest = CheckRest(session, watch);
    proof["rest"] = rest.changes;
    Progress(out, 0.15);

    // The catch grid in steps, so that the game can show how far it got.
    const std::vector<Throw> grid = lm.sm ? AimingGrid(*lm.sm, GridSize{}) : std::vector<Throw>{};
    Trials trials{true, "", {}};
    // Rounded up so that the steps never exceed kCatchSteps: the default grid of 40 x 5 = 200
    // throws gives (200 + 7) / 8 = 25 throws a step.
    const size_t step = std::max<size_t>(1, (grid.size() + kCatchSteps - 1) / kCatchSteps);
    for (size_t from = 0; from < grid.size() && trials.ok; from += step) {
        const std::vector<Throw> part(grid.begin() + from,
                                      grid.begin() + std::min(grid.size(), from + step));
        Trials some = TryThrows(session, watch, {}, part, kJobs);
        trials.ok = some.ok;
        trials.error = some.error;
        // Appended in grid order, since the known list below pairs grid[i] with trials[i] by index
        // alone.
        trials.trials.insert(trials.trials.end(), some.trials.begin(), some.trials.end());
        Progress(out, 0.15 + 0.5 * double(from + part.size()) / double(grid.size()));
    }
    const CatchReport catching = CheckCatch(grid, trials);
    json unrested = json::array();
    for (const CatchMiss& miss : catching.misses)
        unrested.push_back({{"drag", Drag(miss.t)}, {"why", miss.why}});
    proof["unrested"] = unrested;
    if (!catching.error.empty()) proof["error"] = catching.error;

    std::vector<KnownTrial> known;
    // Stops at the shorter of the two lists, because a failed step ends the loop above before the
    // whole grid is tried.
    for (size_t i = 0; i < grid.size() && i < trials.trials.size(); ++i)
        known.push_back({grid[i], trials.trials[i]});
    const std::vector<int> waits = SomethingMoves(lm) ? MovingWaits(4, 60) : StillWaits();
    const Solution s = SearchSolution(session, watch, SearchCandidates(lm, GridSize{}, waits),
                                      {kProofTries, 2}, kJobs, known);
    json throws = json::array();
    for (const Throw& t : s.throws) throws.push_back(Drag(t));
    // The level counts the first try before any throw: tries at the end = throws + start - 1.
    const int tries = s.found ? s.tries + lm.tries - 1 : 0;
    // For example, a level starting at tries 1 and a solution of 3 tries give 3 + 1 - 1 = 3;
    // without a solution tries is 0.
    proof["solution"] = {{"found", s.found}, {"tries", tries}, {"throws", throws}, {"why", s.why}};
    const StarThresholds stars = ThresholdsFromTries(tries);
    proof["stars"] = json::array({stars.star1, stars.star2, stars.star3});
    proof["ok"] = rest.ok && catching.ok && s.found;
    Progress(out, 1);
    // The code 0 means the proof was carried out, not that the level passed; the verdict is in the
    // proof's "ok".
    return finish(0);
}

int ProveLevelMain(int argc, char** argv, const std::filesystem::path& defaultAssets) {
    std::string scene, data, assets = defaultAssets.string();
    // Stops one short of the end so that argv[++i] always exists. A flag given last without its
    // value is ignored, which for --prove or --data-dir leads to the usage message below unless it
    // was given earlier.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--prove")
            scene = argv[++i];
        else if (a == "--data-dir")
            data = argv[++i];
        else if (a == "--assets")
            assets = argv[++i];
    }
    if (scene.empty() || data.empty()) {
        std::cerr << "vornhold: --prove needs a level's scene and --data-dir\n";
        return 2;
    }
    return ProveLevel(assets, data, scene, std::cout);
}

}  // namespace vh
