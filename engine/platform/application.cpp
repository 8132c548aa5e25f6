/*
 * Keeps the run's platform state in process-wide variables and hands it out through static
 * functions. Quitting is only a request: Quit records a flag and an exit code and returns, so
 * whoever runs the frames has to poll QuitRequested and then take ExitCode.
 */
#include "engine/platform/application.hpp"

#include "engine/core/log.hpp"
#include "engine/core/process_wide.hpp"

#ifndef VORNHOLD_VERSION
#define VORNHOLD_VERSION "0.0.0"
#endif

namespace vh {
namespace {
ProcessWide<bool> g_quit{false};
ProcessWide<int> g_exitCode{0};
ProcessWide<std::function<void(const std::string&)>> g_opener;
}  // namespace

ProcessWide<LoadingPriority> Application::backgroundLoadingPriority{LoadingPriority::Normal};

DisplaySettings& Application::Display() {
    static ProcessWide<DisplaySettings> settings;
    return *settings;
}

std::string Application::Version() {
    return VORNHOLD_VERSION;
}

void Application::OpenURL(const std::string& address) {
    Log::Info("Opening " + address);
    // With no opener set the address is only logged and nothing opens.
    if (*g_opener) (*g_opener)(address);
}

void Application::Quit(int exitCode) {
    g_quit = true;
    g_exitCode = exitCode;
}
int Application::ExitCode() {
    return g_exitCode;
}
bool Application::QuitRequested() {
    return g_quit;
}
void Application::ResetQuit() {
    g_quit = false;
    g_exitCode = 0;
}
void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    g_opener = std::move(opener);
}

}  // namespace vh
