#pragma once
// A workshop level as a scene in the stages' format (assets/scenes/LEVEL_DESIGN.md): the
// camera framed on the field, the stage's scenery and ground, the level controller and the
// thrower, then one line per piece, and the "WorkshopLevel" object that carries the
// description and the star thresholds. Reading a file back trusts only that description:
// it is decoded and checked like a pasted code, and the scene is rebuilt from it.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/workshop/workshop_level.hpp"

namespace vh {

struct StarThresholds {
    int star1 = 0, star2 = 0, star3 = 0;  // all 0 while the level is unproven

    bool proven() const { return star3 > 0; }
    bool operator==(const StarThresholds&) const = default;
};

// From the fewest tries a proof found: three stars at that, two at one more, one at two more.
StarThresholds ThresholdsFromTries(int fewestTries);

struct WorkshopFile {
    WorkshopLevel level;
    StarThresholds stars;
};

nlohmann::ordered_json WorkshopSceneJson(const WorkshopLevel& level, const StarThresholds& stars);
// Reads a level file's description and thresholds; nothing, with a log line naming the file
// and what is wrong, when it is not a workshop level that keeps to the limits.
std::optional<WorkshopFile> ReadWorkshopScene(std::string_view text, const std::string& file);
std::optional<WorkshopFile> ReadWorkshopFile(const std::filesystem::path& path);
// Writes the level's scene atomically; false (logged) when it could not.
bool WriteWorkshopFile(const std::filesystem::path& path, const WorkshopFile& level);

}  // namespace vh
