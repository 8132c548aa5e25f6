/*
 * One clock, elapsed_, drives the whole opening: Play sets it to zero, Update adds each frame's
 * time, and Pose works out every scale from it alone. A slow frame therefore skips ahead without
 * leaving a scale behind. Sounds cannot be derived that way, so panelShown_ and starsSounded_
 * remember what has already been triggered. Play may be called again at any time and starts over.
 */
#include "game/level/results_reveal.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "game/audio/sound_manager.hpp"

namespace vh {
namespace {

constexpr float kPanelPeak = 1.08f;
constexpr float kBadgePeak = 1.2f;
const char* const kStars[] = {"Menu/Stars/Star1", "Menu/Stars/Star2", "Menu/Stars/Star3"};

float Smooth(float u) {
    return u * u * (3 - 2 * u);
}

}  // namespace

// The two early returns also cover a duration of 0, which never reaches the division. With `from`
// 0.6 and `peak` 1.08, the scale is 1.08 at 60% of the time, then eases down to 1.
float PopScale(float t, float duration, float from, float peak) {
    if (t <= 0) return from;
    if (t >= duration) return 1;
    const float u = t / duration;
    if (u < 0.6f) return Lerp(from, peak, Smooth(u / 0.6f));
    return Lerp(peak, 1, Smooth((u - 0.6f) / 0.4f));
}

void ResultsReveal::Play(const std::array<bool, 3>& earned, bool won, bool record) {
    earned_ = earned;
    won_ = won;
    record_ = record;
    playing_ = true;
    panelShown_ = false;
    elapsed_ = 0;
    starsSounded_ = 0;
    ShowPanel(false);
    Pose();
}

// With the default fields the stars start at 1.65, 1.95 and 2.25 seconds. The time follows the
// star's position, earned or not.
float ResultsReveal::StarTime(int index) const {
    return hold + panelPop + float(index) * starInterval;
}

float ResultsReveal::BadgeTime() const {
    const int count = int(std::count(earned_.begin(), earned_.end(), true));
    return StarTime(count) + badgeDelay;
}

float ResultsReveal::EndTime() const {
    // With few stars the badge comes before the third star's slot, so the later of the two counts:
    // by default 2.55 seconds with no star, 3.1 with three.
    return std::max(StarTime(2), BadgeTime()) + starPop;
}

void ResultsReveal::ShowPanel(bool shown) {
    panelShown_ = shown;
    for (const auto& child : gameObject().children()) child->SetActive(shown);
}

void ResultsReveal::Update() {
    if (!playing_) return;
    elapsed_ += world().time.deltaTime;
    if (!panelShown_ && elapsed_ >= hold) {
        ShowPanel(true);
        SoundManager::Play(won_ ? "Win" : "Lose");
    }
    // A loop rather than a single test, so that a long frame passing several star times still
    // counts each one. Stars not earned are stepped over in silence.
    for (; starsSounded_ < 3 && elapsed_ >= StarTime(starsSounded_); ++starsSounded_)
        if (earned_[starsSounded_]) SoundManager::Play("Star");
    // Posed before playing_ is cleared, so the last frame leaves the stars and badge at exactly 1.
    Pose();
    if (elapsed_ >= EndTime()) playing_ = false;
}

void ResultsReveal::Pose() {
    GameObject& finish = gameObject();
    auto scale = [&](const char* path, float s) {
        if (GameObject* o = finish.Find(path)) o->transform.localScale = {s, s};
    };
    scale("Menu", PopScale(elapsed_ - hold, panelPop, panelFrom, kPanelPeak));
    for (int i = 0; i < 3; ++i)
        scale(kStars[i], earned_[i] ? PopScale(elapsed_ - StarTime(i), starPop, 0,
                                               starPeak + float(i) * starPeakStep)
                                    : 1);
    scale("Menu/Score/NewBest",
          record_ ? PopScale(elapsed_ - BadgeTime(), starPop, 0, kBadgePeak) : 1);
}

void ResultsReveal::Reflect(Reflector& r) {
    r.Field("hold", hold);
    r.Field("panelPop", panelPop);
    r.Field("panelFrom", panelFrom);
    r.Field("starInterval", starInterval);
    r.Field("starPop", starPop);
    r.Field("starPeak", starPeak);
    r.Field("starPeakStep", starPeakStep);
    r.Field("badgeDelay", badgeDelay);
}

}  // namespace vh
