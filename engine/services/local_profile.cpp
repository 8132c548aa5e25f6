/*
 * Plays the games service with a local store. Reports pass through Accepts, which needs a
 * signed-in player and an id from the catalogue, then write to the store at once and post their
 * outcome for a later frame. The screens go through OpenScreen, then turn the catalogue and stored
 * results into rows for one ProfileScreen. Board list and single board replace each other on that
 * screen through callbacks that hold this profile, so it must outlive the rows it has shown.
 */
#include "engine/services/local_profile.hpp"

#include <algorithm>
#include <ctime>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/services/overlay.hpp"
#include "engine/services/platform_callbacks.hpp"
#include "engine/services/profile_screen.hpp"

namespace vh {
namespace {

// An empty completion is dropped here, so callers need not test it.
void Complete(const GamesService::Done& done, bool success) {
    if (done) PlatformCallbacks::Post([done, success] { done(success); });
}

// The day follows the machine's time zone, so one moment can give different dates on different
// machines.
std::string LocalDate(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

int64_t UnixSecondsNow() {
    return static_cast<int64_t>(std::time(nullptr));
}

// The result points into the list, so callers keep their catalogue in a local variable for as long
// as they use it.
template <class T>
const T* ById(const std::vector<T>& list, const std::string& id) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.id == id; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

LocalProfile::LocalProfile(const std::filesystem::path& file, std::function<Catalogue()> catalogue)
    : state_(std::make_shared<State>()), store_(file), catalogue_(std::move(catalogue)) {}

// Without a catalogue function nothing is known, and every report is refused.
LocalProfile::Catalogue LocalProfile::Known() const {
    return catalogue_ ? catalogue_() : Catalogue{};
}

void LocalProfile::Initialize() {
    state_->initialized = true;
}

void LocalProfile::Authenticate(Done done) {
    std::shared_ptr<State> state = state_;
    // Holds the state rather than this, so the callback may run after the profile is destroyed.
    // Whether the client is initialized is judged when the callback runs: an Initialize made after
    // this call but before that frame still counts.
    PlatformCallbacks::Post([state, done] {
        state->signedIn = state->initialized;
        Log::Info(state->signedIn ? "Games service: signed in to the local profile"
                                  : "Games service: sign-in before the client was initialized");
        if (done) done(state->signedIn);
    });
}

void LocalProfile::SignOut() {
    if (!state_->signedIn) return;
    state_->signedIn = false;
    Log::Info("Games service: signed out of the local profile");
}

// On refusal this has already posted false to done, so the caller must return without completing
// it again. When nobody is signed in, the log gives that reason even if the id is unknown too.
bool LocalProfile::Accepts(const std::string& what, const std::string& id, bool known,
                           const Done& done) {
    if (state_->signedIn && known) return true;
    Log::Info("Games service: " + what + " \"" + id + "\" refused (" +
              (state_->signedIn ? "not a known one" : "nobody is signed in") + ")");
    Complete(done, false);
    return false;
}

void LocalProfile::ReportProgress(const std::string& achievement, double percent, Done done) {
    Catalogue catalogue = Known();
    if (!Accepts("achievement", achievement, ById(catalogue.achievements, achievement), done))
        return;
    // The store is updated now and only the answer waits, so a screen opened right after this call
    // already reads the updated store.
    Complete(done, store_.SetProgress(achievement, percent, UnixSecondsNow()));
}

void LocalProfile::ReportScore(int64_t score, const std::string& board, Done done) {
    Catalogue catalogue = Known();
    if (!Accepts("leaderboard", board, ById(catalogue.boards, board), done)) return;
    Complete(done, store_.AddScore(board, score, UnixSecondsNow()));
}

// Returns nullptr when nobody is signed in, when the overlay cannot be made or when it lacks the
// ProfileScreen component; callers then show nothing.
ProfileScreen* LocalProfile::OpenScreen(const char* what) {
    if (!state_->signedIn) {
        Log::Info(std::string("Games service: the ") + what + " screen needs a signed-in player");
        return nullptr;
    }
    // An overlay that is already open is reused, so repeated requests do not stack copies.
    GameObject* open = World::Current().Find("ProfileOverlay");
    if (!open) open = OpenOverlay("ProfileOverlay");
    return open ? open->GetComponent<ProfileScreen>() : nullptr;
}

void LocalProfile::ShowLeaderboardUI(const std::string& board) {
    ProfileScreen* screen = OpenScreen("leaderboard");
    if (!screen) return;
    if (board.empty()) {
        ShowBoards(*screen);
        return;
    }
    Catalogue catalogue = Known();
    if (const Board* known = ById(catalogue.boards, board))
        ShowBoard(*screen, *known, false);
    else
        ShowBoard(*screen, {board, board}, false);
}

void LocalProfile::ShowBoards(ProfileScreen& screen) {
    std::vector<ProfileRow> rows;
    Ref<ProfileScreen> self(&screen);
    for (const Board& board : Known().boards) {
        // Only the best score is needed for the list; a board without scores shows "-".
        auto best = store_.TopScores(board.id, 1);
        rows.push_back({.title = board.title,
                        .value = best.empty() ? "-" : std::to_string(best[0].score),
                        .icon = ProfileIcon::Board,
                        .onClick = [this, self, board] {
                            // The row keeps its own copy of the board, since the catalogue is gone
                            // by the time of the click. The screen may be gone as well, hence the
                            // test.
                            if (self) ShowBoard(*self, board, true);
                        }});
    }
    screen.Show(ProfileView::Leaderboards, "", rows);
}

// fromList decides whether there is a way back: a board picked from the list returns to it, while
// one opened directly gets an empty back function.
void LocalProfile::ShowBoard(ProfileScreen& screen, const Board& board, bool fromList) {
    std::vector<ProfileRow> rows;
    auto scores = store_.TopScores(board.id, kScoresShown);
    // Ranks follow the order the store returns, with index 0 shown as "#1".
    for (size_t i = 0; i < scores.size(); ++i)
        rows.push_back({.title = "#" + std::to_string(i + 1),
                        .detail = LocalDate(scores[i].reportedAt),
                        .value = std::to_string(scores[i].score),
                        .icon = ProfileIcon::Score});
    Ref<ProfileScreen> self(&screen);
    std::function<void()> back;
    if (fromList)
        back = [this, self] {
            if (self) ShowBoards(*self);
        };
    screen.Show(ProfileView::Leaderboards, board.title, rows, back);
}

void LocalProfile::ShowAchievementsUI() {
    ProfileScreen* screen = OpenScreen("achievements");
    if (!screen) return;
    std::vector<ProfileRow> rows;
    int unlocked = 0;
    Catalogue catalogue = Known();
    for (const Achievement& a : catalogue.achievements) {
        AchievementProgress p = store_.Progress(a.id);
        // Adds 1 when an unlock time exists. That time, not the percentage, also decides the icon
        // and the date.
        unlocked += p.unlockedAt.has_value();
        rows.push_back({.title = a.title,
                        .detail = a.description,
                        .note = p.unlockedAt ? LocalDate(*p.unlockedAt) : "",
                        .icon = p.unlockedAt ? ProfileIcon::Unlocked : ProfileIcon::Locked});
    }
    // The heading counts unlocked against known achievements, as in "3 / 12".
    screen->Show(ProfileView::Achievements,
                 std::to_string(unlocked) + " / " + std::to_string(catalogue.achievements.size()),
                 rows);
}

}  // namespace vh
