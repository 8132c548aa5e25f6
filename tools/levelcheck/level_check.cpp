/*
 * Runs the requested checks of one level in sequence and gathers them in a report. The level is
 * loaded once with the default parts, and the rest, catch, star and search steps share that
 * session and one watch over it. Work that needs another load, for other parts or other screens,
 * runs in process copies, so the shared level stays in place. Trials made for the catch check are
 * passed on to the searches with the default spear.
 */
#include "tools/levelcheck/level_check.hpp"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "game/core/game_manager.hpp"
#include "game/gameplay/enemy.hpp"
#include "game/level/level_manager.hpp"
#include "game/progress/items_manager.hpp"
#include "game/progress/levels_manager.hpp"
#include "tools/levelcheck/level_session.hpp"
#include "tools/levelcheck/level_watch.hpp"
#include "tools/levelcheck/process_copies.hpp"
#include "tools/levelcheck/result_json.hpp"
#include "tools/levelcheck/search_candidates.hpp"
#include "tools/levelcheck/thumbnail.hpp"

namespace vh {
namespace {
using nlohmann::json;

constexpr int kSearchSecondsLimit = 3600;
constexpr int kTriesPastTheFirstStar = 2;

// Null when there is no game manager; callers test for it before selecting or choosing parts.
ItemsManager* Items() {
    return GameManager::gm ? GameManager::gm->im : nullptr;
}

LevelInfo Thresholds(int levelNumber) {
    const LevelsManager* levels = LevelsManager::Current();
    return levels ? levels->FindLevelByNumber(levelNumber) : LevelInfo{};
}

// `from` is the log's line count before the step of interest, so only that step's warnings are
// returned; 0 takes the whole log.
std::vector<std::string> WarningsSince(size_t from) {
    std::vector<std::string> warnings;
    const auto& lines = Log::Lines();
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].level == LogLevel::Warning) warnings.push_back(lines[i].text);
    return warnings;
}

// Loads the level for throws with these parts. What its load logged as warnings (a missing
// template, an unknown field) goes to `warnings`; false when it cannot be played at all.
bool Load(LevelSession& session, const std::string& scene, const SpearParts& parts,
          std::vector<std::string>& warnings) {
    // Counted before the parts are selected, so warnings from the selection are reported along
    // with those of the load.
    const size_t logged = Log::Lines().size();
    if (ItemsManager* items = Items()) SelectParts(*items, parts);
    // Uses the first of the standard shapes, 1280 x 720, whatever screens the options ask the
    // framing check to use.
    session.SetScreen(CheckedScreens().front().width, CheckedScreens().front().height);
    const bool loaded = session.Load(scene);
    warnings = WarningsSince(logged);
    return loaded;
}

Solution Search(LevelSession& session, const LevelWatch& watch, const SearchDepth& depth, int jobs,
                const std::vector<KnownTrial>& known = {}) {
    const LevelManager& lm = *session.level();
    // The moment of a throw matters only where something moves, so only such levels multiply their
    // candidates by the depth's waits.
    const std::vector<int> waits =
        SomethingMoves(lm) ? MovingWaits(depth.waits, depth.waitStep) : StillWaits();
    // A boss is searched through all his throws; other levels a little past the first star,
    // so that a level that needs more tries than its thresholds allow says how many.
    const int star1 = std::max(1, Thresholds(lm.levelNumber).star1Threshold);
    // An explicit limit wins, then the boss's tries. Otherwise a threshold of 3 gives a search of
    // up to 5 tries, and a threshold of 0 counts as 1 and gives 3.
    const int maxTries = depth.maxTries > 0 ? depth.maxTries
                         : lm.boss          ? lm.boss->tries
                                            : star1 + kTriesPastTheFirstStar;
    const SearchLimits limits{maxTries, depth.beam};
    return SearchSolution(session, watch, SearchCandidates(lm, depth.grid, waits), limits, jobs,
                          known);
}

// The other spear's search, in a copy that loads the level with those parts.
Solution SearchWithParts(LevelSession& session, const std::string& scene, const SpearParts& parts,
                         const SearchDepth& depth, int jobs) {
    // Selecting parts and loading again would replace the level that the caller's watch refers to,
    // so both happen in the copy and only the solution returns, as JSON.
    CopyResult copy = RunInCopy(
        [&] {
            std::vector<std::string> warnings;
            if (!Load(session, scene, parts, warnings))
                return json{{"error", "the level does not load with these parts"}}.dump();
            LevelWatch watch(*session.level());
            return json(Search(session, watch, depth, jobs)).dump();
        },
        kSearchSecondsLimit);
    Solution s;
    json j = copy.ok ? json::parse(copy.output) : json{{"error", "its copy " + copy.error}};
    // A failed copy or load becomes a default Solution whose `why` carries the reason, so the
    // caller handles one type in either case.
    if (j.contains("error"))
        s.why = j["error"].get<std::string>();
    else
        s = j.get<Solution>();
    return s;
}

// Pairs throw i with trial i up to the end of the shorter list. Failed trials give an empty list,
// and the search then starts with nothing known.
std::vector<KnownTrial> KnownFrom(const std::vector<Throw>& grid, const Trials& trials) {
    std::vector<KnownTrial> known;
    if (!trials.ok) return known;
    for (size_t i = 0; i < grid.size() && i < trials.trials.size(); ++i)
        known.push_back({grid[i], trials.trials[i]});
    return known;
}
}  // namespace

// A check that was not run leaves its optional empty and does not count. The deep searches and an
// error in choosing the other parts do not affect the verdict either.
bool LevelReport::ok() const {
    if (!loadError.empty() || !loadWarnings.empty()) return false;
    if (rest && !rest->ok) return false;
    if (catching && !catching->ok) return false;
    if (stars && !stars->ok) return false;
    if (framing && !framing->ok) return false;
    return thumbnailError.empty();
}

LevelReport CheckLevel(LevelSession& session, const std::string& scene,
                       const CheckOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    LevelReport report;
    report.scene = scene;
    const SpearParts standard{"1_default", "2_default", "3_default"};
    if (!session.ok()) {
        report.loadError = "the game has no application object (LaunchScene)";
        // The session was set up before this call, so the whole log is searched for the reason.
        for (const std::string& w : WarningsSince(0)) report.loadError += "; " + w;
        return report;
    }
    if (!Load(session, scene, standard, report.loadWarnings)) {
        // When the load fails its warnings become the error text, and they are cleared so that the
        // report does not give them twice.
        for (const std::string& w : report.loadWarnings)
            report.loadError += (report.loadError.empty() ? "" : "; ") + w;
        if (report.loadError.empty()) report.loadError = "it does not load";
        report.loadWarnings.clear();
        return report;
    }
    // This reference and the watch below belong to the loaded level. A step that loads again in
    // this process would leave them dangling, so later loads must stay in copies.
    LevelManager& lm = *session.level();
    report.levelNumber = lm.levelNumber;
    const LevelWatch watch(lm);

    if (options.rest) report.rest = CheckRest(session, watch);
    std::vector<KnownTrial> known;
    if (options.catching && lm.sm) {
        const std::vector<Throw> grid = AimingGrid(*lm.sm, options.catchGrid);
        const Trials trials = TryThrows(session, watch, {}, grid, options.jobs);
        report.catching = CheckCatch(grid, trials);
        // These trials, 200 with the default 40 x 5 grid, were made from the level's start with
        // the standard parts. They therefore serve both searches below, but not the one with other
        // parts.
        known = KnownFrom(grid, trials);
    }
    if (options.stars) {
        // The star check judges the solution found here, so the search has to be stored first.
        report.quickSearch = Search(session, watch, options.quick, options.jobs, known);
        report.stars = CheckStars(Thresholds(lm.levelNumber), *report.quickSearch, lm.tries);
    }
    if (options.deepSearch) {
        report.defaultSpear = Search(session, watch, options.deep, options.jobs, known);
        const ItemsManager* items = Items();
        // Without an items manager, or when no parts can be chosen, the other spear's fields stay
        // empty and the default spear's result stands alone.
        if (auto parts =
                items ? ChooseParts(*items, options.parts, report.otherPartsError) : std::nullopt) {
            report.otherChoice = options.parts;
            report.otherParts = *parts;
            // The catalogue's best may be the default parts: the same spear, the same search.
            report.otherSpear = *parts == standard ? *report.defaultSpear
                                                   : SearchWithParts(session, scene, *parts,
                                                                     options.deep, options.jobs);
        }
    }
    if (options.framing) report.framing = CheckFraming(session, scene, options.screens);
    if (!options.thumbnail.empty()) {
        report.thumbnail = options.thumbnail;
        WriteThumbnail(session, options.thumbnail, {}, report.thumbnailError);
    }
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

}  // namespace vh
