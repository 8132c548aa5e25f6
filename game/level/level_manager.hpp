#pragma once
// Controller of one level scene, on the object named "LevelManager": finds the level's
// objects and interface, warms the end screens up behind the loading scene and then
// releases it, restores the coins collected in earlier attempts, keeps the score and the
// tries, shows floating score indicators, runs the retry after each throw that did not
// end the level, and ends the level with its results. It sets itself up before the
// enemies and the thrower do.
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/math/vec.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/serial/prefab_ref.hpp"
#include "engine/ui/text.hpp"
#include "game/localization/text_format.hpp"
#include "game/progress/levels_manager.hpp"

namespace vh {

class SpearManager;
class EnemyManager;
class Enemy;
class CameraMovement;
class WorkshopLevelInfo;

class LevelManager : public Behaviour {
  public:
    static constexpr int kExecutionOrder = -100;

    int levelNumber = 0;
    int tries = 0;  // starts at the scene's value
    int score = 0;
    int highScore = 0;
    bool gameOver = false;
    bool record = false;
    bool tryingAgain = false;
    Ref<SpearManager> sm;
    Ref<EnemyManager> em;
    Ref<GameObject> scoreUI;
    Ref<GameObject> gameplayUI;
    Ref<Animator> gameplayAnim;
    Ref<GameObject> pause;
    Ref<GameObject> finish;
    Ref<GameObject> gameplay;
    Ref<GameObject> screenshot;
    Ref<Text> triesText;
    Ref<Text> scoreText;
    Ref<Text> bossScoreText;
    Ref<Enemy> boss;                       // none unless this is a boss level
    Ref<WorkshopLevelInfo> workshopLevel;  // a player's own level: results kept apart
    PrefabRef scoreIndicator;
    PrefabRef announcement;
    std::vector<Ref<GameObject>> coins;  // in name order
    Ref<Camera> cam;
    SpriteRef starFull;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The level of the running game, or none.
    static LevelManager* Current();

    void AddScore(int amount);
    // A floating "+100" (or "-3", "0") that rides along with the current spear for 5
    // game seconds. Colours are 8-bit RGBA.
    void Indicator(int amount, Vec2 position, Color color);
    void TryAgain();
    void RefreshNavbar();
    // Ends the level once: the bonus for few tries, the end screen with stars, score and
    // best, the stage's score and leaderboard, the level's record, then GameOverAction.
    void GameOver();
    // After the end: on a new best, now and then the rate prompt; after the last level,
    // the closing message. `delay` is in real seconds.
    Co GameOverAction(float delay);
    // The end screen's share: the score on the screenshot screen, handed to the share sheet.
    Co Share();
    // The next level can be played: open and in this build.
    bool NextLevelPlayable() const;
    Co LevelAnnouncement(LocalizedString text, float destroyAfter);
    bool completed() const { return completed_; }
    // Where the menu button goes: the workshop after a test play, else the main menu.
    std::string MenuScene() const;

    void Reflect(Reflector& r) override;

  private:
    void FindVariables();
    void LoadVariables();
    void SetUpBoss();
    LevelInfo Thresholds() const;
    void RecordResults();
    Co PreloadAssets();
    Co LoadCoins();
    Co TryingAgain();
    void SetCameraFlag(bool CameraMovement::*flag, bool value);
    // Logs, once per object, that the level lacks something it needs.
    GameObject* Require(GameObject* found, const std::string& what);

    bool completed_ = false;
};

}  // namespace vh
