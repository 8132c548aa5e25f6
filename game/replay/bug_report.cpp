/*
 * Gathers the log, a state dump, a screenshot and the attempt in progress into a new folder. A
 * button only sets a flag through Request; TakeRequest hands the flag over and clears it, and the
 * files are made when Write is called. The log and state texts pass through WithoutPaths on their
 * way out.
 */
#include "game/replay/bug_report.hpp"

#include <cstdlib>
#include <ctime>

#include "engine/core/log.hpp"
#include "engine/core/process_wide.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/ui/ui_actions.hpp"

namespace vh {
namespace fs = std::filesystem;

namespace {
ProcessWide<bool> g_reportRequested{false};

// The search goes on behind the inserted text, so a replacement that contains `what` cannot loop
// for ever. An empty `what` would match at every position, hence the early return.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty()) return;
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Largest unit first and fixed widths, so folder names sort by time.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

bool WriteText(const fs::path& path, const std::string& text) {
    return WriteFileAtomically(
        path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}
}  // namespace

void BugReport::Request() {
    g_reportRequested = true;
}

void BugReport::RegisterActions() {
    UiActions::Register("BugReport.Request", [](GameObject*, const std::string&) { Request(); });
}

// Reads and clears together, so several presses before the flag is taken make one report.
bool BugReport::TakeRequest() {
    return std::exchange(*g_reportRequested, false);
}

// The data folder is replaced first because it may lie inside the home folder; with home already
// turned into "~", its full path would no longer be found. A HOME of just "/" is skipped, since it
// would turn every slash into "~".
std::string BugReport::WithoutPaths(std::string text, const fs::path& dataFolder) {
    std::string data = dataFolder.string();
    while (data.size() > 1 && data.back() == '/') data.pop_back();
    ReplaceAll(text, data, "<data>");
    if (const char* home = std::getenv("HOME"); home && std::string(home).size() > 1)
        ReplaceAll(text, home, "~");
    return text;
}

std::optional<fs::path> BugReport::Write(
    const fs::path& dataFolder, const nlohmann::json& state, const std::optional<Replay>& attempt,
    const std::function<bool(const std::string&)>& screenshot) {
    if (dataFolder.empty()) return std::nullopt;
    fs::path folder = dataFolder / "bug-reports" / UtcStamp();
    // A second report within the same second gets "-2" behind its stamp, the next "-3".
    for (int n = 2; fs::exists(folder); ++n)
        folder = dataFolder / "bug-reports" / (UtcStamp() + "-" + std::to_string(n));
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Warning("Bug report: " + folder.string() + " cannot be made: " + ec.message());
        return std::nullopt;
    }
    std::string log;
    for (const LogLine& line : Log::Lines())
        log += std::string(ToString(line.level)) + ": " + line.text + "\n";
    bool ok = WriteText(folder / "log.txt", WithoutPaths(log, dataFolder));
    // `ok` stands last in the && so that this file is written even when the one before failed. The
    // replace handler swaps invalid UTF-8 for a substitute character, where dump would otherwise
    // throw.
    ok = WriteText(folder / "state.json",
                   WithoutPaths(state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace),
                                dataFolder) +
                       "\n") &&
         ok;
    if (attempt) ok = WriteText(folder / "attempt.replay", ReplayText(*attempt)) && ok;
    screenshot((folder / "screenshot.png").string());
    Log::Info("Bug report written: " + WithoutPaths(folder.string(), dataFolder) +
              (attempt ? " (with the attempt in progress)" : " (no level attempt in progress)"));
    if (!ok) Log::Warning("Bug report: some of its files could not be written");
    return folder;
}

}  // namespace vh
