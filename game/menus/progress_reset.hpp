#pragma once
// Resets all progress: the level results and shop items, the stage scores, the spear
// parts, the music set, the daily streak and both balances. Language, sound, rating,
// first launch, sign-in and achievements stay. The application shell then starts again
// from the launch scene: the application-wide object (its popups, managers, sequences
// and music with it) is destroyed, and the launch scene builds a new one from the store.
namespace vh {

class ProgressReset {
  public:
    static void Run();
};

}  // namespace vh
