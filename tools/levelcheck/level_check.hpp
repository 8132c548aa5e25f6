#pragma once
// All the checks of one level, in one report: rest, catch, stars (with a quick solution
// search), framing, and on request the deeper solution search (with the default spear and
// with other parts) and a thumbnail.
#include <optional>
#include <string>
#include <vector>

#include "tools/levelcheck/aiming_grid.hpp"
#include "tools/levelcheck/catch_check.hpp"
#include "tools/levelcheck/framing_check.hpp"
#include "tools/levelcheck/rest_check.hpp"
#include "tools/levelcheck/solution_search.hpp"
#include "tools/levelcheck/spear_parts.hpp"
#include "tools/levelcheck/star_check.hpp"

namespace vh {

class LevelSession;

struct SearchDepth {
    GridSize grid;
    int beam = 2;
    int waits = 4;      // moving levels: how many waits before each throw ...
    int waitStep = 60;  // ... this many frames apart
    int maxTries = 0;   // 0: the level's star1Threshold (a boss: his throws)
};

struct CheckOptions {
    bool rest = true;
    bool catching = true;
    bool stars = true;
    bool framing = true;
    std::vector<ScreenShape> screens = CheckedScreens();
    GridSize catchGrid;  // 40 x 5: 200 throws
    SearchDepth quick;   // the search behind the star check
    bool deepSearch = false;
    SearchDepth deep{{90, 8}, 4, 8, 30, 0};
    std::string parts = "best";  // the other spear of the deep search
    std::string thumbnail;       // PNG file; "" for none
    int jobs = 1;                // copies of the process at once
};

struct LevelReport {
    std::string scene;
    int levelNumber = 0;
    std::string loadError;                  // the level could not be played at all
    std::vector<std::string> loadWarnings;  // faults its load logged; the checks still run
    std::optional<RestReport> rest;
    std::optional<CatchReport> catching;
    std::optional<StarReport> stars;
    std::optional<FramingReport> framing;
    std::optional<Solution> quickSearch;   // default spear, behind the star check
    std::optional<Solution> defaultSpear;  // deep search
    std::optional<Solution> otherSpear;    // deep search with `otherParts`
    std::string otherChoice;               // as asked: "best", "default" or the names
    SpearParts otherParts;
    std::string otherPartsError;
    std::string thumbnail;
    std::string thumbnailError;
    double seconds = 0;  // real time the checks took

    bool ok() const;
};

// Checks the level from a session that holds only the application object.
LevelReport CheckLevel(LevelSession& session, const std::string& scene,
                       const CheckOptions& options);

}  // namespace vh
