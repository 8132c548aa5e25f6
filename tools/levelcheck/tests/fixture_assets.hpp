#pragma once
// The game's cooked assets with the fixture levels of tests/data/scenes in place of the
// game's own: every fixture file is a scene of the build, next to the launch scene.
#include <filesystem>

namespace vh::test {

// Made once per test process; removed when it ends.
const std::filesystem::path& FixtureAssets();

}  // namespace vh::test
