#pragma once
// The replays kept in the data folder's "replays" folder: the last few attempts
// ("recent-<n>.replay", the highest n the newest) and the best run of each level
// ("<level>.best.replay": the highest score among its completed attempts, fewer tries
// breaking a tie). Every file is written atomically, as the save files are; an attempt
// whose file would be larger than kMaxKeptBytes is not kept (logged).
#include <filesystem>
#include <optional>
#include <string>

#include "game/replay/replay.hpp"

namespace vh {

class ReplayLibrary {
  public:
    static constexpr int kRecentKept = 5;
    static constexpr size_t kMaxKeptBytes = size_t{16} << 20;

    // Inside `dataFolder`; an empty folder keeps nothing.
    explicit ReplayLibrary(std::filesystem::path dataFolder);

    void Keep(const Replay& replay);
    // The best run's file of the level, or none.
    std::optional<std::filesystem::path> BestOf(const std::string& level) const;
    const std::filesystem::path& folder() const { return folder_; }

  private:
    bool Write(const std::filesystem::path& path, const std::string& text) const;
    void KeepRecent(const std::string& text) const;
    bool Beats(const Replay& replay, const std::filesystem::path& best) const;

    std::filesystem::path folder_;
};

}  // namespace vh
