/*
 * Carries a level from loading to its results. Awake looks up the scene's objects and starts the
 * coroutine that reports the level as loaded; Start then reads the stored results and prepares a
 * boss level, relying on the level number and coins found in Awake. A miss passes through TryAgain
 * into the TryingAgain coroutine, which counts the try and spawns the next spear, while GameOver
 * adds the bonus, stores the outcome and fills the end screen. The flags tryingAgain and gameOver
 * keep those two paths from running twice. Missing objects are logged and then skipped, so most
 * steps check their references before use.
 */
#include "game/level/level_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/platform/random.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/storage/preferences.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/camera/camera_movement.hpp"
#include "game/core/game_config.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/gameplay/animator_waits.hpp"
#include "game/gameplay/enemy.hpp"
#include "game/gameplay/enemy_manager.hpp"
#include "game/gameplay/spear_manager.hpp"
#include "game/level/end_screen.hpp"
#include "game/level/level_results.hpp"
#include "game/level/results_reveal.hpp"
#include "game/level/scene_search.hpp"
#include "game/level/score_indicator.hpp"
#include "game/localization/localization_manager.hpp"
#include "game/localization/localized_text.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/progress/earned_stars.hpp"
#include "game/progress/levels_manager.hpp"
#include "game/replay/replay_watch.hpp"
#include "game/services/native_share.hpp"
#include "game/workshop/my_levels.hpp"
#include "game/workshop/workshop_level_info.hpp"

namespace vh {
namespace {
// Used for both the indicator and the hidden target it follows, so the two expire together.
constexpr float kIndicatorSeconds = 5;
const Color kBonusColor = Color::Rgba255(45, 170, 250, 255);

void SetText(const Ref<Text>& label, int value) {
    if (label) label->text = std::to_string(value);
}

void SetActive(const Ref<GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}

// std::to_string already writes the minus sign, so only positive amounts need a sign added; 0
// stays bare.
std::string SignedAmount(int amount) {
    return amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount);
}

void RequestPopup(const std::string& kind, const std::string& info = "") {
    if (PopupManager* popups = GameManager::gm ? GameManager::gm->popup : nullptr)
        popups->Popup(kind, info, false, {}, "");
}

// Passes null through, so the result of a Find can be handed in unchecked.
template <class T>
T* ComponentOf(GameObject* o) {
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

LevelManager* LevelManager::Current() {
    return GameManager::gm ? GameManager::gm->lm.get() : nullptr;
}

// Hands back what it was given, null included, so a lookup can be wrapped in place and the level
// carries on without the object.
GameObject* LevelManager::Require(GameObject* found, const std::string& what) {
    if (!found) {
        const Scene* scene = gameObject().scene();
        Log::Warning((scene ? scene->name() : std::string("level")) + ": no \"" + what +
                     "\"; the level needs it");
    }
    return found;
}

// The lookup comes first because PreloadAssets uses the screens and the animator it finds.
void LevelManager::Awake() {
    FindVariables();
    StartCoroutine(PreloadAssets());
}

void LevelManager::FindVariables() {
    const Scene* scene = gameObject().scene();
    GameObject& self = gameObject();
    sm = ComponentOf<SpearManager>(Require(FindInScene(scene, "SpearManager"), "SpearManager"));
    em = ComponentOf<EnemyManager>(Require(FindInScene(scene, "EnemyManager"), "EnemyManager"));
    auto cameras = FindAllWithTagInScene(scene, "MainCamera");
    cam = ComponentOf<Camera>(
        Require(cameras.empty() ? nullptr : cameras.front(), "camera tagged MainCamera"));

    scoreUI = Require(self.Find("ScoreUI"), "LevelManager/ScoreUI");
    gameplayUI = Require(self.Find("GameplayUI"), "LevelManager/GameplayUI");
    gameplayAnim = ComponentOf<Animator>(gameplayUI.get());
    if (gameplayUI) {
        finish = Require(gameplayUI->Find("Finish"), "GameplayUI/Finish");
        pause = Require(gameplayUI->Find("Pause"), "GameplayUI/Pause");
        gameplay = Require(gameplayUI->Find("Gameplay"), "GameplayUI/Gameplay");
        screenshot = Require(gameplayUI->Find("Screenshot"), "GameplayUI/Screenshot");
    }

    // The level's own scene is "Level_" + its number; an own level has none.
    workshopLevel = ComponentOf<WorkshopLevelInfo>(FindInScene(scene, "WorkshopLevel"));
    std::string name = scene ? scene->name() : std::string();
    // An own level reads as number 0, which also keeps its scene name from being parsed or warned
    // about.
    if (workshopLevel) name = "0";
    for (size_t at; (at = name.find("Level_")) != std::string::npos;) name.erase(at, 6);
    try {
        // "Level_12" has become "12" here. std::stoi throws when the name does not start with a
        // number or the number does not fit an int, and both cases end in level 0.
        levelNumber = std::stoi(name);
    } catch (const std::exception&) {
        Log::Warning("Scene \"" + (scene ? scene->name() : std::string()) +
                     "\" is not named Level_<number>; level number 0 used");
        levelNumber = 0;
    }

    if (gameplay) {
        triesText = ComponentOf<Text>(
            Require(gameplay->Find("Tries/TriesText"), "Gameplay/Tries/TriesText"));
        scoreText = ComponentOf<Text>(
            Require(gameplay->Find("Score/ScoreText"), "Gameplay/Score/ScoreText"));
    }

    std::vector<GameObject*> found = FindAllWithTagInScene(scene, "Coin");
    // The position in this list is the index into the saved coin flags, so the order must be the
    // same on each load. It compares text, which puts "Coin10" before "Coin2"; renaming coins in a
    // scene shifts which flag belongs to which coin.
    std::stable_sort(found.begin(), found.end(),
                     [](const GameObject* a, const GameObject* b) { return a->name < b->name; });
    coins.assign(found.begin(), found.end());
}

Co LevelManager::PreloadAssets() {
    GameManager* gm = GameManager::gm.get();
    // The flag lives on the GameManager, so later levels skip the warm-up and its one-second wait.
    if (SceneLoadingManager::loading && gm && !gm->levelPreloaded) {
        // The end screens are drawn once per run behind the loading scene.
        if (gameplayAnim) gameplayAnim->SetEnabled(false);
        for (auto* screen : {&finish, &pause, &screenshot}) SetActive(*screen, true);
        co_await WaitSeconds(1);
        for (auto* screen : {&finish, &pause, &screenshot}) SetActive(*screen, false);
        if (gameplayAnim) gameplayAnim->SetEnabled(true);
        gm->levelPreloaded = true;
    }
    co_await EndOfFrame();
    // loaded is a pulse: it is true from this end of frame to the next and then drops, so whoever
    // waits for it has to look every frame.
    SceneLoadingManager::loaded = true;
    SceneLoadingManager::loading = false;
    co_await EndOfFrame();
    SceneLoadingManager::loaded = false;
}

void LevelManager::Start() {
    LoadVariables();
    SetUpBoss();
    GameManager* gm = GameManager::gm.get();
    // The choice made with the H key is kept on the GameManager, so a level started afterwards
    // opens with the interface hidden too.
    if (gm && gm->levelUIRemoved) SetActive(gameplay, false);
}

void LevelManager::LoadVariables() {
    if (workshopLevel) {
        const MyLevelResult result = MyLevels::Result(gameObject().scene()->name());
        highScore = result.bestScore;
        // An own level has no completed flag; a stored fewest tries above 0 stands for a win.
        completed_ = result.fewestTries > 0;
    } else if (LevelsManager* levels = LevelsManager::Current()) {
        LevelInfo info = levels->FindLevelByNumber(levelNumber);
        highScore = info.levelHighScore;
        completed_ = info.completed;
    }
    // Layers 9, 10 and 11 are "Spear", "Enemy" and "Armor" (assets/config.json): spears pass
    // each other, enemy bodies and armor; only hit areas, coins, ground and obstacles meet them.
    for (int layer : {9, 10, 11}) Physics2D::IgnoreLayerCollision(9, layer, true);
    StartCoroutine(LoadCoins());
}

// Without a tagged boss the level stays an ordinary one. If the tagged object has no Enemy, boss
// stays empty and the level also plays as ordinary, with a warning.
void LevelManager::SetUpBoss() {
    auto bosses = FindAllWithTagInScene(gameObject().scene(), "Boss");
    if (bosses.empty()) return;
    boss = bosses.front()->GetComponent<Enemy>();
    if (!boss) {
        Require(nullptr, "Enemy on the object tagged Boss");
        return;
    }
    // A boss level counts tries down instead of up, so its own counter replaces the tries and
    // score displays.
    if (gameplay) {
        SetActive(gameplay->Find("Tries"), false);
        SetActive(gameplay->Find("Score"), false);
        SetActive(gameplay->Find("BossLevel"), true);
        bossScoreText = ComponentOf<Text>(Require(gameplay->Find("BossLevel/TriesLeft/TriesText"),
                                                  "Gameplay/BossLevel/TriesLeft/TriesText"));
    }
    SetText(bossScoreText, boss->tries);
}

Co LevelManager::LoadCoins() {
    co_await EndOfFrame();
    LevelsManager* levels = LevelsManager::Current();
    // Own levels have no stored record here, so their coins all come back on each attempt.
    LevelInfo* stored = levels && !workshopLevel ? levels->StoredLevel(levelNumber) : nullptr;
    if (!stored) co_return;
    // A record that never had flags counts as an empty array.
    const size_t count = coins.size();
    const size_t had = stored->coinsInfo ? stored->coinsInfo->size() : 0;
    // The scene's coin count may differ from the saved one. With 3 saved flags and 5 coins, the
    // first 3 flags are kept and the 2 new ones start as not collected.
    if (count != had) {
        auto resized = std::make_shared<std::vector<bool>>(count, false);
        for (size_t i = 0; i < std::min(count, had); ++i) (*resized)[i] = (*stored->coinsInfo)[i];
        stored->coinsInfo = resized;
        levels->Save();
    }
    LevelInfo info = levels->FindLevelByNumber(levelNumber);
    // A level with no coins and no saved flags passes the size check with no array at all.
    if (!info.coinsInfo) co_return;
    const std::vector<bool>& flags = *info.coinsInfo;
    for (size_t i = 0; i < coins.size() && i < flags.size(); ++i)
        if (flags[i] && coins[i]) world().Destroy(coins[i].get());
}

// H toggles the in-play interface.
void LevelManager::Update() {
    GameManager* gm = GameManager::gm.get();
    if (!gm || !world().input.KeyWentDown("H")) return;
    gm->levelUIRemoved = !gm->levelUIRemoved;
    SetActive(gameplay, !gm->levelUIRemoved);
}

void LevelManager::AddScore(int amount) {
    // Points arriving after the end are ignored, so the score that was stored and shown stays
    // final.
    if (gameOver) return;
    score += amount;
    SetText(scoreText, score);
}

void LevelManager::Indicator(int amount, Vec2 position, Color color) {
    GameObject* spear = sm ? sm->spear.get() : nullptr;
    // The target is a child of the spear, which is what makes the indicator travel with it.
    GameObject* marker = world().CreateObject("IndicatorTarget", spear);
    // Shifts the point 5 units towards the world origin and then by (1, 1): (30, 40) has the
    // direction (0.6, 0.8), so the target stands at (28, 37).
    marker->transform.SetPosition(Vec3{position + Vec2{1, 1} - position.Normalized() * 5, 0});
    // Scheduled before the prefab is made, so the target is removed even when the early return
    // below is taken.
    world().Destroy(marker, kIndicatorSeconds);

    GameObject* shown = Instantiate(scoreIndicator, scoreUI.get());
    if (!shown) return;
    if (auto* follow = shown->GetComponent<ScoreIndicator>()) follow->target = marker;
    if (shown->ChildCount() > 0) {
        if (auto* label = shown->Child(0)->GetComponent<Text>()) {
            label->text = SignedAmount(amount);
            label->color = color;
        }
    }
    world().Destroy(shown, kIndicatorSeconds);
}

// A miss that arrives while the previous retry is still running is not counted.
void LevelManager::TryAgain() {
    if (tryingAgain) return;
    if (boss) {
        // The last try ends the level instead of going down to 0. A boss with 3 tries shows 2 and
        // 1 after two misses, and the third miss calls GameOver with the boss alive.
        if (boss->tries < 2) {
            GameOver();
            return;
        }
        --boss->tries;
        SetText(bossScoreText, boss->tries);
        SoundManager::Play("BossThrow");
    }
    StartCoroutine(TryingAgain());
}

Co LevelManager::TryingAgain() {
    tryingAgain = true;
    co_await WaitSeconds(0.5f);
    if (gameplayAnim) gameplayAnim->SetTrigger("AddTry");
    Co addTry = WaitForAnimatorState(gameplayAnim, "AddTry", 0.5f);
    co_await addTry;
    // The count changes only after the wait for the "AddTry" animation, so the new number does not
    // appear ahead of it.
    ++tries;
    SetText(triesText, tries);
    SoundManager::Play("Retry");
    if (sm) {
        sm->reseting = true;
        sm->SpawnSpear();
    }
    co_await EndOfFrame();
    // Cleared one end of frame after the spawn, so a second call in the spawning frame is still
    // refused.
    tryingAgain = false;
}

void LevelManager::RefreshNavbar() {
    GameManager* gm = GameManager::gm.get();
    if (!gm || !finish) return;
    if (auto* label = ComponentOf<Text>(finish->Find("NavBar/Coins/CoinsText")))
        label->text = std::to_string(gm->coins);
    if (auto* label = ComponentOf<Text>(finish->Find("NavBar/SuperCoins/SuperCoinsText")))
        label->text = std::to_string(gm->superCoins);
}

// The star limits of an own level travel with its scene; other levels take theirs from the level
// list, or an empty LevelInfo when there is no list.
LevelInfo LevelManager::Thresholds() const {
    if (workshopLevel)
        return {.star1Threshold = workshopLevel->star1Threshold,
                .star2Threshold = workshopLevel->star2Threshold,
                .star3Threshold = workshopLevel->star3Threshold};
    const LevelsManager* levels = LevelsManager::Current();
    return levels ? levels->FindLevelByNumber(levelNumber) : LevelInfo{};
}

void LevelManager::GameOver() {
    if (gameOver) return;
    const LevelInfo info = Thresholds();
    // Each try below the one-star limit is worth 1000: a limit of 5 and 2 tries give 3000. At or
    // above the limit the result is 0 or less and is skipped.
    const int bonus = (info.star1Threshold - tries) * 1000;
    if (bonus >= 1) {
        AddScore(bonus);
        const Vec2 at = sm ? sm->SpearPosition() : transform().Position().xy();
        Indicator(bonus, at + Vec2{0, 2}, kBonusColor);
    }
    // Must stay after the bonus, because AddScore refuses points once this is set.
    gameOver = true;
    SetActive(finish, true);
    if (gameplayAnim) gameplayAnim->SetBool("GameOver", true);
    SoundManager::Play("Throw");

    // A tie is no record. highScore keeps the earlier best from here on, since both the stage
    // score and the end screen need the old value.
    if (score > highScore) record = true;
    RecordResults();
    RefreshNavbar();

    const LevelsManager* levels = LevelsManager::Current();
    const int lastLevel = levels ? levels->lastLevel : levelNumber;
    const bool bossKilled = boss && boss->killed;
    // Losing to a boss bars the way on, and so does beating the boss of the last level.
    const bool bossBlocks = boss && (!bossKilled || levelNumber >= lastLevel);
    if (finish)
        ShowEndScreen(*finish, info,
                      {tries, score, highScore, record, !bossBlocks && NextLevelPlayable()},
                      starFull);
    // The panel waits while the level shows how it ended.
    if (auto* reveal = ComponentOf<ResultsReveal>(finish.get()))
        reveal->Play(EarnedStars(tries, info), !boss || bossKilled, record);
    // A won attempt becomes the best run, or there is one already.
    if (GameObject* panel = finish && (!boss || bossKilled) ? finish->Find("Menu") : nullptr)
        ReplayWatch::AddToEndScreen(*panel, levelNumber);
    StartCoroutine(GameOverAction(0));
    SetCameraFlag(&CameraMovement::gameOver, true);
}

void LevelManager::RecordResults() {
    if (workshopLevel) {
        // An own level keeps its results apart; a test play keeps none.
        const std::string scene = gameObject().scene()->name();
        // The draft scene is the test play.
        if (scene != MyLevels::kDraft) MyLevels::RecordWin(scene, tries, score);
        return;
    }
    LevelsManager* levels = LevelsManager::Current();
    const int stage = levels ? levels->FindStageIndexByNumber(levelNumber) : 0;
    if (record) {
        // Only the improvement is added, so the stage's score remains a sum of bests: a best of
        // 4000 beaten with 5500 adds 1500. This has to run before the new best is stored.
        AddToStageScore(stage, score - highScore);
        ReportStageScore(stage);
    }
    const int lastLevel = levels ? levels->lastLevel : levelNumber;
    const bool bossKilled = boss && boss->killed;
    if (levels) {
        // Without a boss, reaching this point completes the level; with one, the boss must be
        // dead.
        const bool completes = !boss || (bossKilled && levelNumber <= lastLevel);
        RecordOutcome(*levels, {levelNumber, tries, score, record, completes});
    }
}

std::string LevelManager::MenuScene() const {
    const Scene* scene = gameObject().scene();
    return workshopLevel && scene && scene->name() == MyLevels::kDraft ? "Workshop" : "MainMenu";
}

// Without a level list, only the check for a loadable scene decides.
bool LevelManager::NextLevelPlayable() const {
    if (workshopLevel) return false;
    const LevelsManager* levels = LevelsManager::Current();
    const int next = levelNumber + 1;
    if (levels && next > levels->lastLevel) return false;
    return world().scenes().CanLoad("Level_" + std::to_string(next));
}

// Takes a pointer to the member, so one null-checked path serves both the gameOver and the
// screenshot flag.
void LevelManager::SetCameraFlag(bool CameraMovement::*flag, bool value) {
    if (auto* camera = cam ? cam->gameObject().GetComponent<CameraMovement>() : nullptr)
        camera->*flag = value;
}

Co LevelManager::GameOverAction(float delay) {
    co_await WaitRealSeconds(delay);
    // Levels 1 to 5 end without either popup.
    if (levelNumber < 6) co_return;
    const LevelsManager* levels = LevelsManager::Current();
    const int lastLevel = levels ? levels->lastLevel : levelNumber;
    if (levelNumber < lastLevel) {
        // One winning draw in four asks for a rating, unless a postponement still runs.
        if (Preferences::GetInt("Rated") == 0 && record && Random::Below(4) == 3) {
            // Each winning draw uses up one step of the postponement: at 2, two draws lower it to
            // 1 and 0 and the next one asks. A negative value neither asks nor counts.
            const int cooldown = Preferences::GetInt("RateCooldown");
            if (cooldown == 0)
                RequestPopup("rate");
            else if (cooldown > 0)
                Preferences::SetInt("RateCooldown", cooldown - 1);
        }
        co_return;
    }
    // Reached on the last level, and also without a level list, since lastLevel then equals this
    // level's number.
    co_await WaitSeconds(3);
    RequestPopup("info", "thanksForPlaying");
    PopupManager* popups = GameManager::gm ? GameManager::gm->popup : nullptr;
    if (!popups || !popups->mostRecentPopup) co_return;
    // The closing message stands alone with its title; the results come back after it.
    PopupManager::ShowTitle(*popups->mostRecentPopup, "thanksTitle");
    GameObject* results = finish ? finish->Find("Menu") : nullptr;
    if (!results) co_return;
    // Both are held as references that turn empty when their object is destroyed, as the waits
    // below depend on that.
    Ref<GameObject> message = popups->mostRecentPopup;
    Ref<GameObject> panel = results;
    panel->SetActive(false);
    // Waits for as long as the message exists. The captured pointer stays valid because message
    // lives in this coroutine, which is suspended meanwhile.
    co_await WaitUntil([message = &message] { return !*message; });
    // The panel may have gone together with the level while the message was open.
    if (panel) panel->SetActive(true);
}

Co LevelManager::Share() {
    // The end screen and the in-play interface are taken away before the screenshot screen comes
    // up, so neither is in the picture.
    if (gameplayAnim) gameplayAnim->SetBool("GameOver", false);
    SetActive(finish, false);
    SetActive(gameplay, false);
    SetCameraFlag(&CameraMovement::screenshot, true);
    co_await EndOfFrame();
    SetActive(screenshot, true);
    if (screenshot)
        if (auto* label = ComponentOf<Text>(screenshot->Find("Score/ScoreText")))
            label->text = std::to_string(score);
    // Gives the screenshot screen a second of game time on display before the share starts; the
    // second wait below keeps it up a while longer.
    co_await WaitSeconds(1);
    // Without the share service the screen still appears and closes again, with nothing shared.
    if (NativeShare* share = GameManager::gm ? GameManager::gm->share : nullptr) {
        share->shareText = Translated(
            {"shareScore", {std::to_string(score), GameConfig::Current().Link("webPage")}});
        share->ShareScreenshot();
    }
    co_await WaitSeconds(1);
    SetActive(screenshot, false);
    SetActive(finish, true);
    SetCameraFlag(&CameraMovement::screenshot, false);
}

Co LevelManager::LevelAnnouncement(LocalizedString text, float destroyAfter) {
    GameObject* banner = Instantiate(announcement, scoreUI.get());
    if (!banner) co_return;
    // The banner can be destroyed from elsewhere during either wait, so it is checked again after
    // each one.
    Ref<GameObject> alive = banner;
    if (auto* label = ComponentOf<Text>(banner->Find("Placeholder/Text")))
        ShowLocalized(*label, text);
    co_await WaitSeconds(destroyAfter);
    if (!alive) co_return;
    Ref<Animator> anim = alive->GetComponent<Animator>();
    // The trigger starts the closing animation, and the banner is destroyed only after the wait
    // for it.
    if (anim) anim->SetTrigger("Destroy");
    Co closing = WaitForAnimatorState(anim, "DestroyAnnouncement", 1);
    co_await closing;
    if (alive) world().Destroy(alive.get());
}

void LevelManager::Reflect(Reflector& r) {
    r.Field("levelNumber", levelNumber);
    r.Field("tries", tries);
    r.Field("score", score);
    r.Field("highScore", highScore);
    r.Field("gameOver", gameOver);
    r.Field("record", record);
    // The only field whose key differs from its member's name: it has no trailing underscore.
    r.Field("completed", completed_);
    r.Field("tryingAgain", tryingAgain);
    r.Field("sm", sm);
    r.Field("em", em);
    r.Field("scoreUI", scoreUI);
    r.Field("gameplayUI", gameplayUI);
    r.Field("gameplayAnim", gameplayAnim);
    r.Field("pause", pause);
    r.Field("finish", finish);
    r.Field("gameplay", gameplay);
    r.Field("screenshot", screenshot);
    r.Field("triesText", triesText);
    r.Field("scoreText", scoreText);
    r.Field("bossScoreText", bossScoreText);
    r.Field("boss", boss);
    r.Field("workshopLevel", workshopLevel);
    r.Field("scoreIndicator", scoreIndicator);
    r.Field("announcement", announcement);
    r.Field("coins", coins);
    r.Field("cam", cam);
    r.Field("starFull", starFull);
}

}  // namespace vh
