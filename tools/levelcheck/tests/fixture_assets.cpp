/*
 * Builds a temporary asset folder out of symbolic links, writes a build list naming the launch
 * scene and the fixture scenes, and hands out its path. The first caller pays for the making;
 * later callers share the same folder.
 */
#include "tools/levelcheck/tests/fixture_assets.hpp"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace vh::test {
namespace fs = std::filesystem;
namespace {
// Removal errors go into ec, because an exception leaving a destructor would end the process.
struct Folder {
    fs::path path;
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Links to the cooked assets cost nothing to make and stay current with the build.
fs::path Make() {
    const fs::path cooked = VORNHOLD_ASSETS_DIR;
    const fs::path root =
        fs::temp_directory_path() / ("vornhold-levelcheck-" + std::to_string(getpid()));
    // create_symlink throws on a name already taken, so leftovers of an earlier process with the
    // same id go first. remove_all deletes the links, not what they point to.
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    for (const auto& entry : fs::directory_iterator(cooked))
        if (entry.path().filename() != "scenes")
            fs::create_symlink(entry.path(), root / entry.path().filename());
    fs::create_symlink(cooked / "scenes" / "LaunchScene.json",
                       root / "scenes" / "LaunchScene.json");
    nlohmann::json build = {"LaunchScene"};
    for (const auto& entry : fs::directory_iterator(VORNHOLD_FIXTURE_SCENES)) {
        fs::create_symlink(entry.path(), root / "scenes" / entry.path().filename());
        build.push_back(entry.path().stem().string());
    }
    std::ofstream(root / "scenes" / "build.json") << build.dump();
    return root;
}
}  // namespace

const fs::path& FixtureAssets() {
    static Folder folder{Make()};
    return folder.path;
}

}  // namespace vh::test
