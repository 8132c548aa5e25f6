#pragma once
// The games service on the desktop: a local profile. Signing in always succeeds (on a later
// frame, as a real client's silent sign-in) and lasts for the run; scores and achievements
// are kept in a ProfileStore and shown in the profile's own overlay (ProfileScreen). The
// boards and achievements it knows, with their shown names, come from the catalogue the
// game hands over; reports to anything else fail, as they would at the real service.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/games_service.hpp"
#include "engine/services/profile_store.hpp"

namespace vh {

class ProfileScreen;

class LocalProfile : public GamesService {
  public:
    struct Board {
        std::string id, title;
    };
    struct Achievement {
        std::string id, title, description;
    };
    struct Catalogue {
        std::vector<Board> boards;
        std::vector<Achievement> achievements;
    };
    static constexpr int kScoresShown = 5;

    // An empty file keeps the profile in memory. catalogue is asked each time it is needed,
    // so names follow the game's language.
    LocalProfile(const std::filesystem::path& file, std::function<Catalogue()> catalogue);

    void Initialize() override;
    bool IsAuthenticated() const override { return state_->signedIn; }
    void Authenticate(Done done) override;
    void SignOut() override;
    void ShowLeaderboardUI(const std::string& board) override;
    void ShowAchievementsUI() override;
    void ReportProgress(const std::string& achievement, double percent, Done done) override;
    void ReportScore(int64_t score, const std::string& board, Done done) override;

    const ProfileStore& store() const { return store_; }

  private:
    struct State {
        bool initialized = false;
        bool signedIn = false;
    };
    Catalogue Known() const;
    // Screens need a signed-in player, as the real ones do.
    ProfileScreen* OpenScreen(const char* what);
    void ShowBoards(ProfileScreen& screen);
    void ShowBoard(ProfileScreen& screen, const Board& board, bool fromList);
    // Logs and fails when nobody is signed in or the id is not in the catalogue.
    bool Accepts(const std::string& what, const std::string& id, bool known, const Done& done);

    std::shared_ptr<State> state_;
    ProfileStore store_;
    std::function<Catalogue()> catalogue_;
};

}  // namespace vh
