/*
 * Builds a replay while the level is played. Begin copies the starting state and reseeds chance;
 * after that the input listener and Clicked gather events in pending_ without a frame number, and
 * FrameStarts stores the frame's length and stamps those events with its count. FrameEnded
 * refreshes the result and notices when the level has been left, and End hands the replay to the
 * library. attempt_ is the switch for all of this: while it is empty, the hooks other than
 * BeforeActivation do nothing.
 */
#include "game/replay/replay_recorder.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/platform/clock.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/random.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/storage/save_journal.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/gameplay/enemy.hpp"
#include "game/level/level_manager.hpp"
#include "game/progress/items_manager.hpp"
#include "game/replay/replay_library.hpp"

namespace vh {

using nlohmann::json;

namespace {

bool IsLevelScene(const std::string& name) {
    return name.rfind("Level_", 0) == 0;
}

json ScreenEvent(const char* action, json value) {
    return {{action, std::move(value)}, {"space", "screen"}};
}
}  // namespace

std::optional<ReplayResult> LevelResultNow() {
    const LevelManager* lm = LevelManager::Current();
    if (!lm) return std::nullopt;
    // A level that is over with its boss still alive does not count as won; one without a boss
    // does as soon as it is over.
    const bool won = lm->gameOver && (!lm->boss || lm->boss->killed);
    return ReplayResult{lm->score, lm->tries, won};
}

ReplayRecorder::ReplayRecorder(World& world, PreferenceStore& prefs, ReplayLibrary& library)
    : world_(world), prefs_(prefs), library_(library) {
    world_.input.SetListener([this](const InputFeed& feed) { Fed(feed); });
}

ReplayRecorder::~ReplayRecorder() {
    // The listener holds this object's address, so it must be gone from the input before the
    // recorder is.
    world_.input.SetListener({});
}

void ReplayRecorder::Fed(const InputFeed& feed) {
    if (!attempt_) return;
    const json at = {feed.position.x, feed.position.y};
    switch (feed.kind) {
        case InputFeed::Kind::Pointer:
            pending_.push_back(ScreenEvent("pointer", at));
            break;
        case InputFeed::Kind::Down:
            pending_.push_back(ScreenEvent("down", at));
            break;
        case InputFeed::Kind::Up:
            pending_.push_back(ScreenEvent("up", at));
            break;
        case InputFeed::Kind::Key:
            pending_.push_back({{"key", feed.text}});
            break;
        case InputFeed::Kind::Text:
            pending_.push_back({{"text", feed.text}});
            break;
    }
}

void ReplayRecorder::Clicked(const std::string& path) {
    if (attempt_) pending_.push_back({{"click", path}});
}

void ReplayRecorder::BeforeActivation(const std::string& sceneName) {
    if (!IsLevelScene(sceneName)) return;
    // One level can follow another directly; the earlier attempt is closed untrimmed before Begin
    // takes its place.
    if (attempt_) End(false);
    Begin(sceneName);
}

void ReplayRecorder::Begin(const std::string& level) {
    // A seed of the play stream's own: a headless run stays the same run after run.
    const uint64_t seed = uint64_t(Random::Below(std::numeric_limits<int>::max())) << 31 ^
                          uint64_t(Random::Below(std::numeric_limits<int>::max()));
    // The seed packs two draws, the first shifted up by 31 bits and the second below it. The live
    // stream restarts from it here, so the level draws the same numbers that playback gets by
    // seeding with the stored value.
    Random::Seed(seed);
    Replay r;
    r.build = VORNHOLD_VERSION;
    r.level = level;
    for (size_t i = 0; i < r.parts.size(); ++i) r.parts[i] = prefs_.GetString(kSpearSlotKeys[i]);
    r.screenWidth = width_ = world_.input.screenWidth;
    r.screenHeight = height_ = world_.input.screenHeight;
    r.clock = Clock::LocalTicks();
    r.seed = seed;
    r.clocks = world_.clocks();
    r.pointer = world_.input.pointerPosition();
    if (const GameManager* gm = GameManager::gm.get()) {
        r.levelPreloaded = gm->levelPreloaded;
        r.levelUIRemoved = gm->levelUIRemoved;
    }
    r.prefs = prefs_.Entries();
    for (const char* file : Replay::kSaveFiles) {
        // A save not on the disk yet is taken as the journal holds it.
        const SaveJournal* journal = SaveJournal::InUse();
        // The outer optional tells whether the journal has something unwritten for this file. If
        // so the disk copy is out of date and is not read; an empty inner value leaves the file
        // out of the replay.
        if (auto pending = journal ? journal->Unwritten(file) : std::nullopt) {
            if (*pending) r.saves[file] = **pending;
            continue;
        }
        const auto path = DataFolder::PathOf(file);
        if (path.empty()) continue;
        if (auto bytes = ReadFile(path, Replay::kMaxFileBytes / 4)) r.saves[file] = *bytes;
    }
    attempt_ = std::move(r);
    // Events gathered for an earlier attempt but not yet given a frame must not slip into this
    // one.
    pending_ = json::array();
    settled_ = false;
    overflowed_ = false;
}

void ReplayRecorder::FrameStarts(float delta) {
    if (!attempt_) return;
    // At the limit the attempt stays open but stops growing; overflowed_ keeps the warning to one
    // and makes End discard the run.
    if (attempt_->frameTimes.size() >= Replay::kMaxFrames) {
        if (!overflowed_)
            Log::Warning("Replay of " + attempt_->level + ": longer than " +
                         std::to_string(Replay::kMaxFrames) + " frames; not kept");
        overflowed_ = true;
        pending_ = json::array();
        return;
    }
    attempt_->frameTimes.push_back(delta);
    const long long frame = static_cast<long long>(attempt_->frameTimes.size());
    // The resize goes in ahead of the frame's other events, whose pixel positions belong to the
    // new size.
    if (world_.input.screenWidth != width_ || world_.input.screenHeight != height_) {
        width_ = world_.input.screenWidth;
        height_ = world_.input.screenHeight;
        attempt_->events.push_back({{"frame", frame}, {"resize", {width_, height_}}});
    }
    for (json& e : pending_) {
        e["frame"] = frame;
        attempt_->events.push_back(std::move(e));
    }
    pending_ = json::array();
}

void ReplayRecorder::KeepResult() {
    if (auto result = LevelResultNow()) attempt_->result = *result;
}

void ReplayRecorder::FrameEnded() {
    if (!attempt_) return;
    // Asked for in this frame, the next scene may already have replaced the level.
    if (settled_ && SceneLoadingManager::changingScene) {
        End(true);
        return;
    }
    if (!world_.scenes().GetSceneByName(attempt_->level)) {
        End(false);
        return;
    }
    // The change that brought the level may still be running in its first frames. Until it is seen
    // finished, changingScene must not be taken for leaving, or the attempt would end at once.
    if (!SceneLoadingManager::changingScene) settled_ = true;
    KeepResult();
}

void ReplayRecorder::Finish(bool leaving) {
    if (attempt_) End(leaving);
}

void ReplayRecorder::End(bool leaving) {
    Replay r = std::move(*attempt_);
    attempt_.reset();
    if (leaving) {
        // The press that left the level (a button of the end or pause screen, the watch
        // button) belongs to what comes next: the run ends on the frame before it.
        long long cut = static_cast<long long>(r.frameTimes.size());
        for (auto e = r.events.rbegin(); e != r.events.rend(); ++e)
            if (e->contains("down") || e->contains("click")) {
                cut = (*e)["frame"].get<long long>();
                break;
            }
        // With 60 frames, a last press at frame 50 and its release at 52, cut is 50: 49 lengths
        // stay and both events go. With no press at all, cut is 60 and just the last frame is
        // dropped. Erasing from the back is enough because events are stored in frame order.
        r.frameTimes.resize(static_cast<size_t>(std::max(0LL, cut - 1)));
        while (!r.events.empty() && r.events.back()["frame"].get<long long>() >= cut)
            r.events.erase(r.events.end() - 1);
    }
    // A press in frame 1 leaves no frames, and such a run is not kept.
    if (overflowed_ || r.frameTimes.empty()) return;
    library_.Keep(r);
}

std::optional<Replay> ReplayRecorder::Current() const {
    if (!attempt_ || attempt_->frameTimes.empty()) return std::nullopt;
    // A copy, untrimmed, so recording goes on undisturbed; the result is read fresh because the
    // stored one dates from the last frame's end.
    Replay r = *attempt_;
    if (auto result = LevelResultNow()) r.result = *result;
    return r;
}

}  // namespace vh
