/*
 * Keeps finished attempts as files in one folder. Keep turns the replay into text once, writes it
 * as the newest recent file, then writes the same text as the level's best if the attempt was
 * completed and beats the one on disk. Nothing but the folder's path stays in memory: numbers come
 * from listing the folder and the score to beat from parsing the best file again.
 */
#include "game/replay/replay_library.hpp"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/atomic_file.hpp"

namespace vh {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view kRecentPrefix = "recent-";
constexpr std::string_view kExtension = ".replay";

// n of "recent-<n>.replay", or none for any other name.
std::optional<long long> RecentNumber(const std::string& name) {
    // The name must be longer than prefix and extension together (7 + 7 characters), so at least
    // one character is left between them for the number.
    if (name.size() <= kRecentPrefix.size() + kExtension.size() ||
        name.compare(0, kRecentPrefix.size(), kRecentPrefix) != 0 ||
        name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) != 0)
        return std::nullopt;
    const char* first = name.data() + kRecentPrefix.size();
    const char* last = name.data() + name.size() - kExtension.size();
    long long n = 0;
    auto [end, ec] = std::from_chars(first, last, n);
    // The whole middle must be a number from 1 up: "recent-12.replay" gives 12, while
    // "recent-12a.replay", "recent-0.replay" and a number too large for long long give none.
    if (ec != std::errc() || end != last || n < 1) return std::nullopt;
    return n;
}
}  // namespace

ReplayLibrary::ReplayLibrary(fs::path dataFolder)
    : folder_(dataFolder.empty() ? fs::path() : dataFolder / "replays") {}

bool ReplayLibrary::Write(const fs::path& path, const std::string& text) const {
    return WriteFileAtomically(
        path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void ReplayLibrary::Keep(const Replay& replay) {
    if (folder_.empty()) return;
    const std::string text = ReplayText(replay);
    if (text.size() > kMaxKeptBytes) {
        Log::Warning("Replay of " + replay.level + " is " + std::to_string(text.size()) +
                     " bytes, more than " + std::to_string(kMaxKeptBytes) + "; not kept");
        return;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        Log::Warning("Replays folder " + folder_.string() + " cannot be made: " + ec.message());
        return;
    }
    KeepRecent(text);
    const fs::path best = folder_ / (replay.level + ".best" + std::string(kExtension));
    // The checks run cheapest first: an attempt that was not completed never has the best file
    // read for it.
    if (replay.result.completed && Beats(replay, best) && Write(best, text))
        Log::Info("Replay of " + replay.level + " kept as its best run (score " +
                  std::to_string(replay.result.score) + ", " + std::to_string(replay.result.tries) +
                  " tries)");
}

void ReplayLibrary::KeepRecent(const std::string& text) const {
    std::vector<long long> numbers;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec))
        if (auto n = RecentNumber(entry.path().filename().string())) numbers.push_back(*n);
    std::sort(numbers.begin(), numbers.end());
    const long long next = numbers.empty() ? 1 : numbers.back() + 1;
    if (!Write(folder_ / ("recent-" + std::to_string(next) + std::string(kExtension)), text))
        return;
    // Old files go only after the new one is written, so a failed write costs no earlier replay.
    // With 3 to 7 on disk, 8 is added, six exceed the five kept, and the lowest, 3, is removed.
    numbers.push_back(next);
    const size_t extra = numbers.size() > size_t(kRecentKept) ? numbers.size() - kRecentKept : 0;
    for (size_t i = 0; i < extra; ++i)
        fs::remove(folder_ / ("recent-" + std::to_string(numbers[i]) + std::string(kExtension)),
                   ec);
}

bool ReplayLibrary::Beats(const Replay& replay, const fs::path& best) const {
    std::error_code ec;
    if (!fs::exists(best, ec)) return true;
    std::string error;
    auto kept = ReadReplay(best.string(), error);
    if (!kept) {
        // An unreadable best counts as beaten; otherwise it would block the level's best run for
        // good.
        Log::Warning("The best run kept so far is unreadable (" + error + "); replaced");
        return true;
    }
    const ReplayResult& a = replay.result;
    const ReplayResult& b = kept->result;
    // A full tie keeps the older file: 2100 in 2 tries beats 2100 in 3, but not another 2100 in 2.
    return a.score > b.score || (a.score == b.score && a.tries < b.tries);
}

std::optional<fs::path> ReplayLibrary::BestOf(const std::string& level) const {
    if (folder_.empty()) return std::nullopt;
    const fs::path best = folder_ / (level + ".best" + std::string(kExtension));
    std::error_code ec;
    if (!fs::is_regular_file(best, ec)) return std::nullopt;
    return best;
}

}  // namespace vh
