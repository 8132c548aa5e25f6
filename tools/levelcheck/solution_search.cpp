/*
 * Looks for a short sequence of throws that kills every enemy, going one try deeper at a time.
 * SearchSolution first works out from health and damage how many throws are needed at least, and
 * gives up before any trial if that exceeds the limit. Otherwise Expand tries the candidates from
 * each moment of the frontier, hopeless outcomes are dropped, and the rest are ranked and thinned
 * by Keep into the next frontier. Since all sequences of one length come before longer ones, the
 * first that finishes has the fewest tries among those explored.
 */
#include "tools/levelcheck/solution_search.hpp"

#include <algorithm>
#include <set>
#include <tuple>

#include "game/gameplay/enemy.hpp"
#include "game/gameplay/spear_manager.hpp"
#include "game/level/level_manager.hpp"
#include "tools/levelcheck/level_session.hpp"
#include "tools/levelcheck/level_watch.hpp"

namespace vh {
namespace {
// Far beyond the default limit on tries, yet small enough to leave room for adding `tries` to it
// in an int.
constexpr int kOutOfReach = 1 << 20;

// A point in a sequence, held as the throws that lead there rather than as a live world. `throws`
// and `pressFrames` run in parallel, and `state` is what the last throw left.
struct Moment {
    std::vector<Throw> throws;
    std::vector<long long> pressFrames;
    LevelState state;
};

bool AllDead(const LevelState& s) {
    return std::all_of(s.enemies.begin(), s.enemies.end(),
                       [](const EnemyState& e) { return e.killed; });
}

// Throws the enemy still needs at the least: each of its hit areas takes one hit a throw.
int ThrowsFor(const EnemyState& e, int perThrow) {
    // Asked before `present`, since a killed enemy that has also been destroyed needs no more
    // throws.
    if (e.killed) return 0;
    // Gone while alive, or out of any spear's reach: it can never be killed.
    if (!e.present || perThrow <= 0) return kOutOfReach;
    // Rounds up: health 5 at 2 a throw gives (5 + 1) / 2 = 3.
    return (e.health + perThrow - 1) / perThrow;
}

int PerThrow(const LevelWatch& watch, size_t enemy, int damage) {
    return damage * watch.enemies()[enemy].hitAreas;
}

// The enemy that keeps the level going longest.
size_t Slowest(const LevelState& s, const LevelWatch& watch, int damage) {
    size_t slowest = 0;
    for (size_t i = 1; i < s.enemies.size(); ++i)
        if (ThrowsFor(s.enemies[i], PerThrow(watch, i, damage)) >
            ThrowsFor(s.enemies[slowest], PerThrow(watch, slowest, damage)))
            slowest = i;
    return slowest;
}

// The largest need, not the sum, because one throw may hurt several enemies: needs of 3 and 2
// throws give 3. This keeps it a lower bound, on which dropping sequences relies.
int TriesStillNeeded(const LevelState& s, const LevelWatch& watch, int damage) {
    if (s.enemies.empty()) return 0;
    const size_t i = Slowest(s, watch, damage);
    return ThrowsFor(s.enemies[i], PerThrow(watch, i, damage));
}

std::string NeededText(const LevelState& s, const LevelWatch& watch, int damage) {
    if (s.enemies.empty()) return "the level has no enemies";
    const size_t i = Slowest(s, watch, damage);
    const EnemyState& e = s.enemies[i];
    const int perThrow = PerThrow(watch, i, damage);
    // The same two cases in which ThrowsFor returns kOutOfReach, caught here so that this number
    // is never printed as a count of throws.
    if (!e.present) return e.name + " is gone before it is killed";
    if (perThrow <= 0) return e.name + " cannot be hurt by this spear";
    return e.name + " needs " + std::to_string(ThrowsFor(e, perThrow)) + " throws (health " +
           std::to_string(e.health) + ", " + std::to_string(perThrow) + " damage a throw at most)";
}

int HealthLeft(const LevelState& s) {
    int left = 0;
    for (const EnemyState& e : s.enemies)
        if (!e.killed) left += e.health;
    return left;
}

// Positions, coins and score are left out, so moments that differ only in those count as alike.
// The -1 keeps a killed enemy apart from a living one at any health.
std::vector<int> Signature(const LevelState& s) {
    std::vector<int> sig;
    for (const EnemyState& e : s.enemies) {
        sig.push_back(e.killed ? -1 : e.health);
        sig.push_back(e.armorWorn);
    }
    return sig;
}

// The best `beam` moments, each leaving the enemies in a different way where there are
// that many ways, else the next best.
std::vector<Moment> Keep(std::vector<Moment> ranked, int beam) {
    std::vector<Moment> kept;
    std::vector<bool> taken(ranked.size(), false);
    std::set<std::vector<int>> seen;
    for (size_t i = 0; i < ranked.size() && static_cast<int>(kept.size()) < beam; ++i)
        if (seen.insert(Signature(ranked[i].state)).second) {
            taken[i] = true;
            kept.push_back(ranked[i]);
        }
    for (size_t i = 0; i < ranked.size() && static_cast<int>(kept.size()) < beam; ++i)
        if (!taken[i]) kept.push_back(ranked[i]);
    return kept;
}

const Trial* Known(const std::vector<KnownTrial>& known, const Throw& t) {
    for (const KnownTrial& k : known)
        if (k.t.offset == t.offset && k.t.wait == t.wait) return &k.trial;
    return nullptr;
}

// A throw that ends the search: every enemy dead once its spear rests.
bool Finishes(const Trial& trial) {
    return trial.ok && trial.result.thrown && trial.result.rested && AllDead(trial.after);
}

// The candidates' trials from one moment in their order, reusing what is known from the
// start. They end at the first throw that finishes: the search stops there.
Trials Expand(LevelSession& session, const LevelWatch& watch, const Moment& from,
              const std::vector<Throw>& candidates, int jobs, const std::vector<KnownTrial>& known,
              int& run) {
    std::vector<const Trial*> reuse;
    for (size_t i = 0; i < candidates.size(); ++i) {
        // Known trials were made from the level's start, so they fit only a moment with no throws
        // behind it.
        reuse.push_back(from.throws.empty() ? Known(known, candidates[i]) : nullptr);
        // Later candidates get no entry in `reuse` and are therefore not tried at all.
        if (reuse.back() && Finishes(*reuse.back())) break;
    }
    std::vector<Throw> fresh;
    for (size_t i = 0; i < reuse.size(); ++i)
        if (!reuse[i]) fresh.push_back(candidates[i]);
    Trials made = fresh.empty() ? Trials{true, {}, {}}
                                : TryThrows(session, watch, from.throws, fresh, jobs, Finishes);
    if (!made.ok) {
        run += static_cast<int>(reuse.size());
        return made;
    }
    Trials all{true, {}, {}};
    size_t next = 0;
    for (size_t i = 0; i < reuse.size(); ++i) {
        // Keeps trial i belonging to candidate i, which SearchSolution relies on. With only b
        // known among a, b, c, d and c finishing, `made` holds a and c; the result is a, b, c and
        // stops at d.
        if (!reuse[i] && next == made.trials.size()) break;
        all.trials.push_back(reuse[i] ? *reuse[i] : made.trials[next++]);
    }
    run += static_cast<int>(all.trials.size());
    return all;
}
}  // namespace

Solution SearchSolution(LevelSession& session, const LevelWatch& watch,
                        const std::vector<Throw>& candidates, const SearchLimits& limits, int jobs,
                        const std::vector<KnownTrial>& known) {
    Solution solution;
    const LevelManager* lm = session.level();
    // Without a level or spear manager the damage is 0, which puts each living enemy out of reach
    // and ends the search below.
    const int damage = lm && lm->sm ? lm->sm->damage : 0;
    int maxTries = limits.maxTries;
    if (lm && lm->boss) maxTries = std::min(maxTries, lm->boss->tries);

    Moment start{{}, {}, watch.Capture()};
    const int fewest = TriesStillNeeded(start.state, watch, damage);
    solution.fewestPossible = fewest >= kOutOfReach ? 0 : fewest;
    if (fewest > maxTries) {
        solution.why = fewest >= kOutOfReach
                           ? NeededText(start.state, watch, damage)
                           : "no way within " + std::to_string(maxTries) +
                                 " tries: " + NeededText(start.state, watch, damage);
        return solution;
    }

    std::vector<Moment> frontier{start};
    std::string lastError;
    for (int tries = 1; tries <= maxTries && !frontier.empty(); ++tries) {
        std::vector<Moment> next;
        for (const Moment& from : frontier) {
            Trials trials =
                Expand(session, watch, from, candidates, jobs, known, solution.trialsRun);
            if (!trials.ok) {
                // Only this moment's branch is lost; the others go on, and the error is reported
                // if nothing is found.
                lastError = trials.error;
                continue;
            }
            for (size_t i = 0; i < trials.trials.size(); ++i) {
                const Trial& trial = trials.trials[i];
                // Without a thrown spear that came to rest there is no settled state to go on
                // from.
                if (!trial.ok || !trial.result.thrown || !trial.result.rested) continue;
                Moment m = from;
                m.throws.push_back(candidates[i]);
                m.pressFrames.push_back(trial.result.pressFrame);
                m.state = trial.after;
                // Must come before the check of `over`, which would otherwise discard a winning
                // throw that also ends the level.
                if (Finishes(trial)) {
                    solution.found = true;
                    solution.tries = tries;
                    solution.throws = m.throws;
                    solution.pressFrames = m.pressFrames;
                    return solution;
                }
                // With 5 tries allowed, a moment after try 3 that needs 3 more is dropped (3 + 3 >
                // 5), while one that needs 2 stays.
                if (m.state.over || tries + TriesStillNeeded(m.state, watch, damage) > maxTries)
                    continue;
                next.push_back(std::move(m));
            }
        }
        // Weakest enemies first; of moments alike, the first found.
        std::stable_sort(next.begin(), next.end(), [&](const Moment& a, const Moment& b) {
            // Throws needed come first and total health only breaks ties: 2 throws with 7 health
            // left rank ahead of 3 throws with 4.
            return std::make_tuple(TriesStillNeeded(a.state, watch, damage), HealthLeft(a.state)) <
                   std::make_tuple(TriesStillNeeded(b.state, watch, damage), HealthLeft(b.state));
        });
        frontier = Keep(std::move(next), limits.beam);
    }
    // Weaker wording than the early exit's "no way", because the beam may have dropped a moment
    // that led to a solution.
    solution.why = lastError.empty() ? "none found within " + std::to_string(maxTries) + " tries"
                                     : "none found; " + lastError;
    return solution;
}

}  // namespace vh
