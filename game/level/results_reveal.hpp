#pragma once
// The end screen's opening, on "Finish". The level stays in view for `hold` game seconds
// after its end (the last enemy falls, the boss breaks apart), then the panel pops in
// with "Win" or "Lose", the earned stars one after another, each with "Star" and a
// larger overshoot than the one before, and last the NEW BEST badge. It only moves and
// shows what the end screen already holds; the results themselves are set before it.
//   children of Finish   hidden during the hold ("Shade", "NavBar", "Menu")
//   "Menu"               pops from `panelFrom` over `panelPop` seconds
//   "Menu/Stars/StarN"   an earned star pops from nothing; an empty one stays as it is
//   "Menu/Score/NewBest" pops after the stars
#include <array>

#include "engine/scene/component.hpp"

namespace vh {

class ResultsReveal : public Behaviour {
  public:
    float hold = 1.2f;           // game seconds the level stays in view
    float panelPop = 0.45f;      // seconds of the panel's pop
    float panelFrom = 0.6f;      // the panel's scale as it appears
    float starInterval = 0.3f;   // seconds from one star to the next
    float starPop = 0.3f;        // seconds of a star's pop
    float starPeak = 1.3f;       // the first star's overshoot
    float starPeakStep = 0.15f;  // each later star overshoots this much more
    float badgeDelay = 0.25f;    // seconds from the last star to the badge

    // Starts the opening; the end screen's object is active and filled in.
    void Play(const std::array<bool, 3>& earned, bool won, bool record);
    bool playing() const { return playing_; }
    // Game seconds from the end to the moment the panel shows.
    float PanelTime() const { return hold; }
    float StarTime(int index) const;
    float BadgeTime() const;
    float EndTime() const;

    void Update() override;
    void Reflect(Reflector& r) override;

  private:
    void ShowPanel(bool shown);
    void Pose();

    std::array<bool, 3> earned_{};
    bool won_ = false;
    bool record_ = false;
    bool playing_ = false;
    bool panelShown_ = false;
    float elapsed_ = 0;
    int starsSounded_ = 0;
};

// A pop: `from` before it starts, up to `peak` in the first 60% of `duration`, settling
// on exactly 1 at the end. `t` is seconds since the pop began.
float PopScale(float t, float duration, float from, float peak);

}  // namespace vh
