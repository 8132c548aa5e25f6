/*
 * Plays a freshly loaded level up to its first possible throw, without input and in a forked copy,
 * and lists everything that changed on the way. PlayIntro captures the state before the first
 * frame and feeds each later one to a Drift, which keeps the worst deviation seen. The findings
 * return to CheckRest as JSON text, the only thing that crosses from the copy, and an empty list
 * means the level is at rest.
 */
#include "tools/levelcheck/rest_check.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/level/level_manager.hpp"
#include "tools/levelcheck/level_session.hpp"
#include "tools/levelcheck/level_watch.hpp"
#include "tools/levelcheck/process_copies.hpp"
#include "tools/levelcheck/throw_play.hpp"

namespace vh {
namespace {
using nlohmann::json;

// Anything that moves less than this is still (world units, degrees).
constexpr float kHair = 0.01f;
constexpr float kHairDegrees = 0.5f;
// Game time, counted in frames; the copy's own limit in real time applies besides.
constexpr double kIntroLimitSeconds = 30;

// Three significant digits: 0.01234 becomes 0.0123 and 12.345 becomes 12.3.
std::string Amount(float v) {
    std::ostringstream out;
    out.precision(3);
    out << v;
    return out.str();
}

// The worst that happened to each enemy and coin since the start.
class Drift {
  public:
    explicit Drift(LevelState start) : start_(std::move(start)), worst_(start_.enemies.size()) {}

    // Compares by index, so `now` must come from the same LevelWatch as the start state.
    void Observe(const LevelState& now) {
        for (size_t i = 0; i < now.enemies.size(); ++i) {
            const EnemyState& from = start_.enemies[i];
            const EnemyState& to = now.enemies[i];
            Worst& w = worst_[i];
            w.gone |= !to.present;
            // The other values of a destroyed enemy mean nothing, so what was recorded before it
            // went stands.
            if (!to.present) continue;
            w.lowestHealth = std::min(w.lowestHealth, to.health);
            w.killed |= to.killed;
            w.moved = std::max(w.moved, Vec2::Distance(from.position, to.position));
            w.turned = std::max(w.turned, std::fabs(to.rotation - from.rotation));
            if (!from.armorWorn) continue;
            w.armorOff |= !to.armorWorn;
            w.armorHit |= to.armorHit;
            // The offset is relative to the enemy, so armor carried along by a moving enemy does
            // not count as moved.
            if (to.armorWorn)
                w.armorMoved =
                    std::max(w.armorMoved, Vec2::Distance(from.armorOffset, to.armorOffset));
        }
        // A missing coin is added again at each later frame; Changes removes the repeats.
        for (size_t i = 0; i < now.coins.size(); ++i)
            if (start_.coins[i].present && !now.coins[i].present) taken_.push_back(i);
        score_ = std::max(score_, now.score);
        over_ |= now.over;
    }

    std::vector<std::string> Changes() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < worst_.size(); ++i) {
            const Worst& w = worst_[i];
            const EnemyState& from = start_.enemies[i];
            const std::string& name = from.name;
            if (w.armorHit) out.push_back(name + ": armor touched something (a hit at load)");
            if (w.armorOff) out.push_back(name + ": armor came off");
            if (w.armorMoved > kHair)
                out.push_back(name + ": armor moved " + Amount(w.armorMoved) + " units");
            if (w.lowestHealth < from.health)
                out.push_back(name + ": hurt, health " + std::to_string(from.health) + " -> " +
                              std::to_string(w.lowestHealth));
            if (w.killed && !from.killed) out.push_back(name + ": killed");
            if (w.gone) out.push_back(name + ": destroyed");
            if (w.moved > kHair) out.push_back(name + ": moved " + Amount(w.moved) + " units");
            if (w.turned > kHairDegrees)
                out.push_back(name + ": turned " + Amount(w.turned) + " degrees");
        }
        std::vector<size_t> coins = taken_;
        std::sort(coins.begin(), coins.end());
        coins.erase(std::unique(coins.begin(), coins.end()), coins.end());
        for (size_t i : coins) out.push_back(start_.coins[i].name + ": taken");
        if (score_ > start_.score) out.push_back("score rose to " + std::to_string(score_));
        if (over_ && !start_.over) out.push_back("the level ended");
        return out;
    }

  private:
    struct Worst {
        // Above any real health, so the first capture replaces it, and an enemy never seen present
        // is not reported as hurt.
        int lowestHealth = 1 << 30;
        bool killed = false, gone = false, armorOff = false, armorHit = false;
        float moved = 0, turned = 0, armorMoved = 0;
    };
    // Must stay declared before `worst_`: members are initialized in this order, and the
    // constructor sizes `worst_` from `start_`.
    LevelState start_;
    std::vector<Worst> worst_;
    std::vector<size_t> taken_;
    int score_ = 0;
    bool over_ = false;
};

std::string PlayIntro(LevelSession& session, const LevelWatch& watch) {
    Drift drift(watch.Capture());
    // Frame by frame, so that a piece that is knocked and settles back still counts.
    const double until = session.seconds() + kIntroLimitSeconds;
    // Asked before the first frame, so a level without an intro runs no frames and reports no
    // changes.
    bool ready = ReadyToThrow(session.level());
    while (!ready && session.seconds() < until && session.level() && !session.level()->gameOver) {
        session.Frame();
        // Observed before the loop can end, so the frame that makes the thrower ready is compared
        // too.
        drift.Observe(watch.Capture());
        ready = ReadyToThrow(session.level());
    }
    std::vector<std::string> changes = drift.Changes();
    if (!ready)
        changes.push_back("the intro does not end within " +
                          std::to_string(int(kIntroLimitSeconds)) + " s");
    return json{{"seconds", session.seconds()}, {"changes", changes}}.dump();
}
}  // namespace

RestReport CheckRest(LevelSession& session, const LevelWatch& watch) {
    RestReport report;
    // The frames run in the copy only, which leaves the caller's session at its just-loaded moment
    // for further checks.
    CopyResult copy = RunInCopy([&] { return PlayIntro(session, watch); }, kCopySecondsLimit);
    if (!copy.ok) {
        // A crash or timeout counts as a finding: `ok` keeps its default of false, and the reason
        // stands in the list of changes.
        report.changes.push_back("the level's copy " + copy.error);
        return report;
    }
    json j = json::parse(copy.output);
    report.introSeconds = j.at("seconds").get<double>();
    report.changes = j.at("changes").get<std::vector<std::string>>();
    report.ok = report.changes.empty();
    return report;
}

}  // namespace vh
