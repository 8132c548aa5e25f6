#pragma once
// A world for tests: current, deterministic, reading scenes and templates from a
// fixture folder, with the log captured.
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/scene_library.hpp"

namespace vh::test {

class TestWorld {
  public:
    explicit TestWorld(const std::filesystem::path& assets = {});
    ~TestWorld();

    // Runs n frames of 1/60 s.
    void Frames(int n = 1);
    bool LogContains(const std::string& text) const;

    World world;
    SceneLibrary library;
};

// A fresh empty folder under the test temp dir.
std::filesystem::path TempFolder(const std::string& name);

// Every file of a folder (not its subfolders' contents) with its bytes.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder);

}  // namespace vh::test
