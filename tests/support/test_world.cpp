/*
 * Builds a world whose runs can be repeated exactly, and gives tests folders to work in. The
 * constructor makes the world and its library current, ties them together and fixes loading and
 * random numbers; Frames then advances it and LogContains searches what was logged.
 */
#include "tests/support/test_world.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/platform/assets.hpp"
#include "engine/platform/file_request.hpp"
#include "engine/platform/random.hpp"
#include "game/core/component_list.hpp"

namespace vh::test {

TestWorld::TestWorld(const std::filesystem::path& assets) {
    Log::SetEcho(false);
    // Drops earlier lines, so LogContains cannot match another test's output.
    Log::Clear();
    RegisterAllComponents();
    // With no path given, the assets root stays as it was.
    if (!assets.empty()) Assets::SetRoot(assets);
    world.MakeCurrent();
    library.MakeCurrent();
    world.scenes().SetSource(&library);
    world.scenes().SetDeterministic(true);
    FileRequest::SetDeterministic(true);
    Random::Seed(1);
}

TestWorld::~TestWorld() = default;

void TestWorld::Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1.0f / 60.0f);
}

bool TestWorld::LogContains(const std::string& text) const {
    for (const auto& line : Log::Lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

std::filesystem::path TempFolder(const std::string& name) {
    auto info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string unique =
        name + "_" + (info ? std::string(info->test_suite_name()) + "_" + info->name() : "x");
    // Parameterised tests have slashes in their names, which would otherwise make nested folders:
    // Shapes/Menu becomes Shapes_Menu.
    for (char& c : unique)
        if (c == '/') c = '_';
    auto dir = std::filesystem::temp_directory_path() / "vornhold-tests" / unique;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

}  // namespace vh::test
