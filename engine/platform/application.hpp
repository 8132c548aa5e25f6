#pragma once
// What the game asks of the platform it runs on: frame-rate and display settings,
// the version string, opening an address, quitting. The window backend applies the
// display settings; headless runs only record them.
#include <functional>
#include <string>

#include "engine/core/process_wide.hpp"

namespace vh {

enum class LoadingPriority { Low, BelowNormal, Normal, High };

struct DisplaySettings {
    int targetFrameRate = -1;  // -1: as fast as the platform goes
    bool vsync = true;
    bool screenMaySleep = true;
};

class Application {
  public:
    static DisplaySettings& Display();
    static ProcessWide<LoadingPriority> backgroundLoadingPriority;

    static std::string Version();
    static void OpenURL(const std::string& address);
    // exitCode: what the program returns; non-zero when the game cannot go on.
    static void Quit(int exitCode = 0);
    static bool QuitRequested();
    static int ExitCode();
    static void ResetQuit();

    // The backend that opens addresses (SDL's open-URL on the desktop).
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
};

}  // namespace vh
