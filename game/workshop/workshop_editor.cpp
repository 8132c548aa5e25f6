/*
 * Runs the level editor: pointer gestures and buttons change the level, and the field is drawn
 * anew from it. All lasting state sits in K(), which outlives the component, so a test play can
 * leave the scene and come back. Edits pass through Change, which checks the level, records the
 * old one for undo and calls Rebuild; undo, redo and import replace the level by their own route.
 * A proof works on the saved draft and is polled each frame, and ProofDone files a level that
 * passed. Sharing is tied to equality with the level last proven.
 */
#include "game/workshop/workshop_editor.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/process_wide.hpp"
#include "engine/platform/clipboard.hpp"
#include "engine/platform/file_request.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_actions.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/localization/localization_manager.hpp"
#include "game/localization/localized_text.hpp"
#include "game/services/native_share.hpp"
#include "game/workshop/my_levels.hpp"
#include "game/workshop/piece_preview.hpp"
#include "game/workshop/share_code.hpp"

namespace vh {
namespace {
// Zoom is the camera's orthographic size, half the visible height in world units, so the smaller
// number is the closer view.
constexpr float kMinZoom = 4, kMaxZoom = 10;
constexpr int kGrid = WorkshopLimits::kUnit / 4;  // a quarter unit
constexpr int kSnapTurn = 3;                      // 15 degrees
constexpr float kGroundSnap = 0.5f;               // units above the ground a piece sits on it
constexpr float kTapDistance = 12;                // screen pixels a tap may wander
constexpr float kPaletteRight = 350;              // canvas units: the palette's right edge
constexpr float kCanvasHeight = 1080;             // the interface's reference height
constexpr float kFieldLeftInView = -3.5f;         // world x shown right of the palette
const Color kSelected = Color::Rgba255(255, 196, 64, 255);

// What the workshop keeps while a test play runs, so that it comes back as it was.
struct Kept {
    WorkshopLevel level;
    EditHistory history;
    // An index into level.pieces, not an identity: whatever removes or replaces pieces must reset
    // it, or it points at another piece.
    std::optional<size_t> selected;
    // An index into PieceKinds(), or -1 when no kind is armed.
    int armed = -1;
    bool snap = true;
    std::optional<Vec3> camera;  // none until the first visit frames the thrower
    float zoom = 6.5f;
    // Empty until a proof has passed and been saved. While it is set, later proofs overwrite that
    // level instead of taking a new number.
    std::string savedAs;                  // the own level this one was saved as
    std::optional<WorkshopLevel> proven;  // the level as its last proof passed ...
    StarThresholds provenStars;           // ... and the thresholds it found
    bool importing = false;
};

Kept& K() {
    static ProcessWide<Kept> kept;
    return *kept;
}

void PlayUISFX() {
    SoundManager::Play("UISFX");
}

void SetActive(const Ref<GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}

// Hidden at once, gone at the end of the frame.
void Clear(GameObject& parent) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        GameObject* child = parent.Child(i);
        if (!child->activeSelf()) continue;
        child->SetActive(false);
        World::Current().Destroy(child);
    }
}

void Tint(GameObject& o, Color color) {
    if (auto* sprite = o.GetComponent<SpriteRenderer>()) sprite->color = color;
    for (size_t i = 0; i < o.ChildCount(); ++i) Tint(*o.Child(i), color);
}

// "Goblin (2): moved 0.3 units" and the like, one a line, as the checker says them.
std::string Lines(const std::vector<std::string>& lines, size_t most = 3) {
    std::string out;
    for (size_t i = 0; i < lines.size() && i < most; ++i) out += (i ? "<br>" : "") + lines[i];
    return out;
}

std::string Drag(Vec2 d) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", d.x, d.y);
    return text;
}

// A code in lines short enough for the share panel.
std::string Wrapped(const std::string& code, size_t width = 48) {
    std::string out;
    for (size_t i = 0; i < code.size(); i += width)
        out += (i ? "<br>" : "") + code.substr(i, width);
    return out;
}

// Faults without a message of their own share the general "not allowed" text.
const char* FaultKey(LevelFault fault) {
    switch (fault) {
        case LevelFault::OutOfBounds:
            return "workshopOutOfField";
        case LevelFault::TooManyPieces:
            return "workshopTooManyPieces";
        case LevelFault::TooManyEnemies:
            return "workshopTooManyEnemies";
        case LevelFault::TooManyCoins:
            return "workshopTooManyCoins";
        case LevelFault::NoEnemy:
            return "workshopNoEnemy";
        default:
            return "workshopNotAllowed";
    }
}
}  // namespace

const WorkshopLevel& WorkshopEditor::level() const {
    return K().level;
}

void WorkshopEditor::Awake() {
    StartCoroutine(Ready());
}

// Raises the loaded flag at the end of one frame and drops it at the end of the next, so code that
// watches the flag sees it set for one frame's span.
Co WorkshopEditor::Ready() {
    co_await EndOfFrame();
    SceneLoadingManager::loaded = true;
    SceneLoadingManager::loading = false;
    co_await EndOfFrame();
    SceneLoadingManager::loaded = false;
}

// An unset camera marks the first visit, because OnDestroy stores one whenever the editor had a
// camera. The saved draft is read in that case alone; later visits go on with the level in K().
void WorkshopEditor::Start() {
    // The first visit of a run goes on with the last level tested or proven.
    if (!K().camera && K().level.pieces.empty())
        if (auto draft = MyLevels::Load(MyLevels::kDraft)) K().level = draft->level;
    if (cam) {
        // Must be set before the framing below, which turns pixels into units by this size.
        cam->orthographicSize = K().zoom;
        if (!K().camera) {
            // The thrower's area just right of the palette, at any screen shape.
            const Input& in = world().input;
            const float height = float(std::max(1, in.screenHeight));
            const float unitsPerPixel = 2 * cam->orthographicSize / height;
            const float paletteRight = kPaletteRight * height / kCanvasHeight;
            // At 1920 by 1080 and zoom 6.5 a pixel is 13 / 1080, about 0.012 units, and the
            // palette ends at pixel 350. The camera goes to -3.5 + (960 - 350) * 0.012, about 3.8,
            // which puts x = -3.5 at the palette's edge.
            const float x =
                kFieldLeftInView + (float(in.screenWidth) / 2 - paletteRight) * unitsPerPixel;
            K().camera =
                Vec3{x, cam->transform().localPosition.y, cam->transform().localPosition.z};
        }
        cam->transform().localPosition = *K().camera;
    }
    for (auto* panel : {&proofPanel, &sharePanel, &importPanel}) SetActive(*panel, false);
    SetActive(snapOn, K().snap);
    ShowArmed();
    Rebuild();
    Say(K().level.pieces.empty() ? "workshopHint" : "workshopBackFromPlay");
}

void WorkshopEditor::OnDestroy() {
    if (cam) {
        // Start takes these up on the next visit and skips the framing.
        K().camera = cam->transform().localPosition;
        K().zoom = cam->orthographicSize;
    }
}

void WorkshopEditor::Update() {
    PollProof();
    // An open panel holds back the field, so presses meant for it don't move or place pieces, and
    // dragging can't change the level while its proof panel is up.
    if (!PanelOpen()) FieldInput();
}

bool WorkshopEditor::PanelOpen() const {
    for (const Ref<GameObject>* panel : {&proofPanel, &sharePanel, &importPanel})
        if (*panel && (*panel)->activeSelf()) return true;
    return false;
}

Vec2 WorkshopEditor::PointerWorld() const {
    const Vec2 screen = world().input.pointerPosition();
    return cam ? cam->ScreenToWorld(Vec3{screen, 0}).xy() : screen;
}

// Searches from the end, so where pieces overlap the one placed last is picked.
std::optional<size_t> WorkshopEditor::PieceAt(Vec2 at) const {
    const auto& placed = K().level.pieces;
    for (size_t i = placed.size(); i-- > 0;) {
        const PieceKind& k = PieceKinds()[placed[i].kind];
        const float s = PieceScale(placed[i]);
        // A kind that can turn is hit in a square of its longer half side, whatever its angle:
        // half sizes 2 and 0.1 at scale 1 take presses within 2 units both ways.
        const float reach = std::max(k.halfWidth, k.halfHeight) * s;
        const Vec2 d = at - Vec2{PieceX(placed[i]), PieceY(placed[i])};
        // Thin pieces are hard to hit: every piece takes a press within half a unit.
        const float w = std::max(0.5f, k.turns ? reach : k.halfWidth * s);
        const float h = std::max(0.5f, k.turns ? reach : k.halfHeight * s);
        if (std::fabs(d.x) <= w && std::fabs(d.y) <= h) return i;
    }
    return std::nullopt;
}

// A press picks one gesture: drag from the palette, move a piece, place the armed kind, or pan.
// Holding carries out a move or a pan, and releasing finishes the gesture. The flags are cleared
// at press and release, so nothing leaks from one gesture into the next.
void WorkshopEditor::FieldInput() {
    const Input& in = world().input;
    Kept& kept = K();
    if (in.pointerPressedThisFrame()) {
        moving_ = panning_ = placing_ = moved_ = false;
        dragKind_ = -1;
        panFrom_ = in.pointerPosition();
        if (Graphic* over = EventSystem::RaycastTop(world(), in.pointerPosition())) {
            // The press may land on an icon or label inside a palette item, so the parents are
            // searched for the "Kind_" name. Any press on the interface ends here and starts
            // nothing on the field.
            for (GameObject* o = &over->gameObject(); o; o = o->parent())
                if (o->name.rfind("Kind_", 0) == 0)
                    if (auto kind = KindIndex(o->name.substr(5))) dragKind_ = *kind;
            return;
        }
        const Vec2 at = PointerWorld();
        if (auto hit = PieceAt(at)) {
            kept.selected = hit;
            moving_ = true;
            // Kept for the release, where the whole move becomes one undo step.
            beforeMove_ = kept.level;
            const WorkshopPiece& p = kept.level.pieces[*hit];
            // The distance from the pointer to the piece's centre, added back while dragging, so
            // the piece doesn't jump to centre itself under the pointer.
            grab_ = Vec2{PieceX(p), PieceY(p)} - at;
            Rebuild();
        } else if (kept.armed >= 0) {
            placing_ = true;
        } else {
            panning_ = true;
            camFrom_ = cam ? cam->transform().localPosition : Vec3{};
            if (kept.selected) {
                kept.selected.reset();
                Rebuild();
            }
        }
        return;
    }
    if (in.pointerHeld()) {
        // Within 12 pixels of the press a held piece stays put, so a slightly shaky tap selects
        // without moving.
        const bool far = Vec2::Distance(in.pointerPosition(), panFrom_) > kTapDistance;
        if (moving_ && kept.selected && far) {
            WorkshopLevel changed = kept.level;
            WorkshopPiece& p = changed.pieces[*kept.selected];
            const Vec2 to = PointerWorld() + grab_;
            p.x = int16_t(std::lround(to.x * WorkshopLimits::kUnit));
            p.y = int16_t(std::lround(to.y * WorkshopLimits::kUnit));
            p = Snapped(p);
            // Tried on a copy: a position that breaks a limit is dropped and the piece waits at
            // its last allowed place. An unchanged level, common with the grid on, skips the
            // rebuild. History is left alone until the release.
            if (CheckLevel(changed, false) == LevelFault::None && !(changed == kept.level)) {
                kept.level = changed;
                moved_ = true;
                Rebuild();
            }
        } else if (panning_ && cam) {
            const Vec2 delta = in.pointerPosition() - panFrom_;
            const float unitsPerPixel =
                2 * cam->orthographicSize / float(std::max(1, in.screenHeight));
            // Measured from where the camera stood at the press, so rounding doesn't add up over
            // frames. The signs move the camera against the pointer, and the field seems to stick
            // to it.
            Vec3 p = camFrom_ + Vec3{-delta.x * unitsPerPixel, delta.y * unitsPerPixel, 0};
            p.x = std::clamp(p.x, WorkshopLimits::kDecorationLeft, WorkshopLimits::kRight);
            p.y = std::clamp(p.y, -1.0f, WorkshopLimits::kTop);
            cam->transform().localPosition = p;
        }
        return;
    }
    if (in.pointerReleasedThisFrame()) {
        const bool overUi = EventSystem::RaycastTop(world(), in.pointerPosition()) != nullptr;
        const bool tap = Vec2::Distance(in.pointerPosition(), panFrom_) <= kTapDistance;
        // A kind dragged out of the palette is placed where it is let go; letting go over the
        // interface drops it.
        if (dragKind_ >= 0 && !overUi) Place(uint8_t(dragKind_), PointerWorld());
        // An armed kind is placed on release and only by a tap, so a longer drag places nothing.
        if (placing_ && tap && !overUi) Place(uint8_t(kept.armed), PointerWorld());
        if (moving_ && moved_) {
            // The whole drag is one step of the history.
            WorkshopLevel after = kept.level;
            // Change records the current level as the undo step, so the level from before the drag
            // has to be put back first. Otherwise undo would return to the moved piece.
            kept.level = beforeMove_;
            Change(after);
        }
        moving_ = panning_ = placing_ = moved_ = false;
        dragKind_ = -1;
    }
}

WorkshopPiece WorkshopEditor::Snapped(WorkshopPiece p) const {
    if (!K().snap) return p;
    // Rounds to the nearest multiple of kGrid, on both sides of zero alike: 1.6 steps become 2 and
    // -1.6 become -2.
    auto grid = [](int v) { return int16_t(int(std::lround(double(v) / kGrid)) * kGrid); };
    p.x = grid(p.x);
    p.y = grid(p.y);
    // A turn of 7 becomes 2 * 3 = 6. The remainder is needed because rounding up near a full turn
    // can reach kTurnSteps itself, which means 0.
    p.turn = uint8_t((int(std::lround(p.turn / double(kSnapTurn))) * kSnapTurn) %
                     WorkshopLimits::kTurnSteps);
    // Near the ground: stand on it (a hanged goblin hangs a little above it).
    const PieceKind& k = PieceKinds()[p.kind];
    const float lift = std::string(k.id) == "gallows" ? 0.8f : 0;
    // Uses the position already on the grid. Only an upright piece has its bottom half a height
    // below its centre, hence the test for turn 0. A piece below the ground passes the test as
    // well and is lifted onto it; movers and coins are left in the air.
    const float bottom = PieceY(p) - k.halfHeight * PieceScale(p);
    if (k.group != PieceGroup::Mover && k.group != PieceGroup::Coin && p.turn == 0 &&
        bottom < WorkshopLimits::kBottom + kGroundSnap)
        p.y = int16_t(std::lround((WorkshopLimits::kBottom + lift + k.halfHeight * PieceScale(p)) *
                                  WorkshopLimits::kUnit));
    return p;
}

// The common way for an edit to take effect. A refused change leaves the level, the history and
// the selection as they were and shows why; an accepted one records the old level before replacing
// it.
bool WorkshopEditor::Change(const WorkshopLevel& changed) {
    const LevelFault fault = CheckLevel(changed, false);
    if (fault != LevelFault::None) {
        Say(FaultKey(fault));
        return false;
    }
    K().history.Record(K().level);
    K().level = changed;
    if (K().selected && *K().selected >= changed.pieces.size()) K().selected.reset();
    Rebuild();
    return true;
}

void WorkshopEditor::Place(uint8_t kind, Vec2 at) {
    // A new piece starts with turn 0 and size 10, is snapped if snapping is on, and goes to the
    // end of the list.
    WorkshopPiece p{kind, int16_t(std::lround(at.x * WorkshopLimits::kUnit)),
                    int16_t(std::lround(at.y * WorkshopLimits::kUnit)), 0, 10};
    WorkshopLevel changed = K().level;
    changed.pieces.push_back(Snapped(p));
    if (Change(changed)) {
        // The new piece is the last one. Change drew the field before it was selected, so a second
        // rebuild is needed to tint it.
        K().selected = K().level.pieces.size() - 1;
        Rebuild();
        Say("workshopPlaced");
    }
}

// Draws everything anew from the level instead of patching objects, so the picture can't drift
// from the data. It has to run after each change of the level or the selection.
void WorkshopEditor::Rebuild() {
    ShowScenery();
    if (!pieces) return;
    Clear(*pieces);
    const Kept& kept = K();
    for (size_t i = 0; i < kept.level.pieces.size(); ++i) {
        GameObject* shown = ShowPiece(kept.level.pieces[i], pieces.get());
        if (shown && kept.selected == i) Tint(*shown, kSelected);
    }
    SetActive(selectionTools, kept.selected.has_value());
}

void WorkshopEditor::ShowScenery() {
    const WorkshopLevel& level = K().level;
    // Scenery and stand in one number, 2 and 1 giving 21. Rebuild runs again and again during a
    // drag, and this lets it leave the unchanged scenery standing. The stand must stay below 10
    // for the numbers to be distinct.
    const int want = level.scenery * 10 + level.stand;
    if (!scenery || shownScenery_ == want) return;
    Clear(*scenery);
    const bool frost = level.scenery == 2;
    Instantiate(SceneLibrary::Current().PrefabByName(frost ? "FrostScenery" : "Scenery"),
                scenery.get());
    Instantiate(SceneLibrary::Current().PrefabByName(frost ? "FrostGround" : "Ground"),
                scenery.get());
    if (GameObject* thrower = ShowTemplate("Thrower", scenery.get()))
        thrower->transform.localPosition = Vec3{ThrowerX(), ThrowerY(level), 0};
    // One block for each step of the stand, going up from y = -3: a stand of 2 has blocks at -3
    // and -2.
    for (int i = 0; i < level.stand; ++i)
        if (GameObject* block = ShowTemplate("Stone", scenery.get()))
            block->transform.localPosition = Vec3{ThrowerX(), -3.0f + float(i), 0};
    shownScenery_ = want;
}

void WorkshopEditor::Say(const LocalizedString& text) {
    if (status) ShowLocalized(*status, text);
}

void WorkshopEditor::Arm(const std::string& kind) {
    PlayUISFX();
    auto index = KindIndex(kind);
    if (!index) return;
    // Choosing the armed kind again disarms it.
    K().armed = K().armed == *index ? -1 : *index;
    ShowArmed();
    Say(K().armed >= 0 ? "workshopArmed" : "workshopHint");
}

void WorkshopEditor::ShowArmed() {
    if (!palette) return;
    const std::string armed =
        K().armed >= 0 ? std::string("Kind_") + PieceKinds()[size_t(K().armed)].id : "";
    for (size_t i = 0; i < palette->ChildCount(); ++i) {
        GameObject* item = palette->Child(i);
        if (auto* image = item->GetComponent<Image>())
            image->color = item->name == armed ? kSelected : Color::Rgba255(255, 255, 255, 255);
    }
}

void WorkshopEditor::Undo() {
    PlayUISFX();
    // History swaps the level in place, so the selected index may now belong to another piece or
    // to none; it is dropped when something was undone.
    if (K().history.Undo(K().level)) K().selected.reset();
    Rebuild();
}

void WorkshopEditor::Redo() {
    PlayUISFX();
    if (K().history.Redo(K().level)) K().selected.reset();
    Rebuild();
}

void WorkshopEditor::ToggleSnap() {
    PlayUISFX();
    K().snap = !K().snap;
    SetActive(snapOn, K().snap);
    Say(K().snap ? "workshopSnapOn" : "workshopSnapOff");
}

void WorkshopEditor::ZoomIn() {
    PlayUISFX();
    // One unit a press, stopped at the limit: from 6.5 it goes 5.5, 4.5, 4.
    if (cam) cam->orthographicSize = std::max(kMinZoom, cam->orthographicSize - 1);
}

void WorkshopEditor::ZoomOut() {
    PlayUISFX();
    if (cam) cam->orthographicSize = std::min(kMaxZoom, cam->orthographicSize + 1);
}

void WorkshopEditor::ToggleScenery() {
    PlayUISFX();
    WorkshopLevel changed = K().level;
    changed.scenery = changed.scenery == 1 ? 2 : 1;
    Change(changed);
}

void WorkshopEditor::ToggleStand() {
    PlayUISFX();
    WorkshopLevel changed = K().level;
    // Goes round from 0 up to kMaxStand and back to 0.
    changed.stand = uint8_t((changed.stand + 1) % (WorkshopLimits::kMaxStand + 1));
    Change(changed);
}

// Serves the turn and size buttons. Kinds that cannot turn or resize are refused with a message
// before anything is changed.
void WorkshopEditor::ChangeSelected(int turnSteps, int sizeSteps) {
    PlayUISFX();
    if (!K().selected) return;
    WorkshopLevel changed = K().level;
    WorkshopPiece& p = changed.pieces[*K().selected];
    const PieceKind& k = PieceKinds()[p.kind];
    if ((turnSteps != 0 && !k.turns) || (sizeSteps != 0 && !k.resizes)) {
        Say("workshopCannotChange");
        return;
    }
    const int step = K().snap ? kSnapTurn : 1;
    // The remainder of a negative number is negative in C++, so a full turn is added and the
    // remainder taken again: from 0, three steps back give kTurnSteps - 3.
    p.turn = uint8_t(
        ((p.turn + turnSteps * step) % WorkshopLimits::kTurnSteps + WorkshopLimits::kTurnSteps) %
        WorkshopLimits::kTurnSteps);
    p.size =
        uint8_t(std::clamp(p.size + sizeSteps, WorkshopLimits::kMinSize, WorkshopLimits::kMaxSize));
    Change(changed);
}

void WorkshopEditor::TurnLeft() {
    ChangeSelected(1, 0);
}
void WorkshopEditor::TurnRight() {
    ChangeSelected(-1, 0);
}
void WorkshopEditor::Bigger() {
    ChangeSelected(0, 1);
}
void WorkshopEditor::Smaller() {
    ChangeSelected(0, -1);
}

void WorkshopEditor::Delete() {
    PlayUISFX();
    if (!K().selected) return;
    WorkshopLevel changed = K().level;
    changed.pieces.erase(changed.pieces.begin() + long(*K().selected));
    // Reset before Change, because after the erase the same index names the following piece, and
    // the rebuild would show that one as selected.
    K().selected.reset();
    Change(changed);
}

void WorkshopEditor::TestPlay() {
    PlayUISFX();
    // Checked again although each edit was, because edits pass false as the second argument and
    // this call leaves it at its default.
    const LevelFault fault = CheckLevel(K().level);
    if (fault != LevelFault::None) {
        Say(FaultKey(fault));
        return;
    }
    // A proven level plays with its stars; one changed since counts none.
    const StarThresholds stars = K().proven == K().level ? K().provenStars : StarThresholds{};
    // The level scene is loaded by name, so the draft has to be on disk before the load starts. A
    // failed save stays in the editor.
    if (!MyLevels::Save(MyLevels::kDraft, {K().level, stars})) {
        Say("workshopNotSaved");
        return;
    }
    SceneLoadingManager::LoadScene(MyLevels::kDraft);
}

void WorkshopEditor::Prove() {
    PlayUISFX();
    StartProof(false);
}

void WorkshopEditor::StartProof(bool importing) {
    const LevelFault fault = CheckLevel(K().level);
    if (fault != LevelFault::None) {
        Say(FaultKey(fault));
        return;
    }
    // The order matters: the child proves the draft file, so it is written first, and a failed
    // save starts no child. The thresholds are left empty, as they are what the proof is to find.
    if (!MyLevels::Save(MyLevels::kDraft, {K().level, {}}) || !proof_.Start(MyLevels::kDraft)) {
        Say("workshopNotSaved");
        return;
    }
    K().importing = importing;
    SetActive(proofPanel, true);
    // Hidden until ProofDone shows it, so a running proof offers no way to close the panel.
    SetActive(proofClose, false);
    if (proofBar) {
        proofBar->value = 0;
        proofBar->SetValue(0);
    }
    if (proofText) ShowLocalized(*proofText, "workshopProving");
}

void WorkshopEditor::PollProof() {
    // Leaving early when nothing runs means ProofDone is called once for each proof, in the poll
    // that sees it end.
    if (!proof_.running()) return;
    // Headless runs wait for each step of the proof, so that every run is the same.
    proof_.Poll(FileRequest::Deterministic());
    if (proofBar) proofBar->SetValue(proof_.progress());
    if (!proof_.running() && proof_.result()) ProofDone(*proof_.result());
}

void WorkshopEditor::ProofDone(const ProofResult& result) {
    SetActive(proofClose, true);
    if (!proofText) return;
    // An error with no findings means the proof could not run. Otherwise the first finding in this
    // order is shown: pieces that moved at rest, throws that never came to rest, then no solution
    // within the tries.
    if (!result.error.empty() && result.restMoves.empty() && result.unrested.empty()) {
        ShowLocalized(*proofText, {"workshopProofError", {result.error}});
        return;
    }
    if (!result.ok) {
        if (!result.restMoves.empty())
            ShowLocalized(*proofText, {"workshopProofRest", {Lines(result.restMoves)}});
        else if (!result.unrested.empty())
            ShowLocalized(*proofText, {"workshopProofCatch",
                                       {Drag(result.unrested.front()),
                                        std::to_string(result.unrested.size())}});
        else
            ShowLocalized(*proofText, {"workshopProofUnsolved", {std::to_string(kProofTries)}});
        Log::Info("Workshop: the level is refused");
        return;
    }
    const WorkshopFile file{K().level, result.stars};
    std::optional<std::string> saved =
        K().savedAs.empty()
            ? MyLevels::SaveNew(file)
            : (MyLevels::Save(K().savedAs, file) ? std::optional(K().savedAs) : std::nullopt);
    if (!saved) {
        ShowLocalized(*proofText, "workshopNotSaved");
        return;
    }
    // Set only after the save worked, so a level counts as proven, and can be shared, only when
    // its file exists with these thresholds.
    K().savedAs = *saved;
    K().proven = K().level;
    K().provenStars = result.stars;
    Log::Info("Workshop: " + *saved + " proven in " + std::to_string(result.tries) + " tries");
    ShowLocalized(*proofText,
                  {"workshopProven",
                   {std::to_string(result.stars.star3), std::to_string(result.stars.star2),
                    std::to_string(result.stars.star1)}});
}

void WorkshopEditor::CloseProof() {
    PlayUISFX();
    // The panel stays while the proof runs, since it also blocks input to the field.
    if (proof_.running()) return;
    SetActive(proofPanel, false);
}

void WorkshopEditor::Share() {
    PlayUISFX();
    // Compared by content, so any edit closes sharing and undoing back to the proven level opens
    // it again. With nothing proven yet the two differ in any case.
    if (K().proven != K().level) {
        Say("workshopProveFirst");
        return;
    }
    const std::string code = EncodeShareCode(K().level);
    if (shareCode) shareCode->text = Wrapped(code);
    SetActive(sharePanel, true);
    Log::Info("Workshop: share code " + code);
}

void WorkshopEditor::CopyCode() {
    PlayUISFX();
    // Encoded anew from the level, because the text in the panel has line breaks in it.
    const std::string code = EncodeShareCode(K().level);
    Say(Clipboard::SetText(code) ? "workshopCopied" : "workshopNotCopied");
}

void WorkshopEditor::ShareCode() {
    PlayUISFX();
    NativeShare* share = GameManager::gm ? GameManager::gm->share : nullptr;
    if (!share) return;
    share->shareText = Translated({"workshopShareText", {EncodeShareCode(K().level)}});
    share->ShareScreenshot();
}

void WorkshopEditor::Import() {
    PlayUISFX();
    SetActive(importPanel, true);
    if (importMessage) ShowLocalized(*importMessage, "workshopImportHint");
    if (importField) {
        importField->SetText("");
        importField->Focus();
    }
}

void WorkshopEditor::PasteCode() {
    PlayUISFX();
    // Only fills the field; nothing is decoded until ImportCode runs.
    if (auto text = Clipboard::Text(); text && importField) importField->SetText(*text);
}

void WorkshopEditor::ImportCode() {
    PlayUISFX();
    const DecodedCode decoded = DecodeShareCode(importField ? importField->text : "");
    // A refused code leaves the panel open with the reason and the level untouched, so the text
    // can be corrected and tried again.
    if (!decoded.level) {
        if (importMessage) ShowLocalized(*importMessage, CodeErrorKey(decoded.error));
        Log::Info(std::string("Workshop: code refused (") +
                  (decoded.error == CodeError::BadLevel ? FaultText(decoded.fault)
                                                        : CodeErrorKey(decoded.error)) +
                  ")");
        return;
    }
    SetActive(importPanel, false);
    // Recorded here because the import doesn't go through Change; DecodeShareCode has already
    // checked the level. Undo brings back the level the import replaced.
    K().history.Record(K().level);
    K().level = *decoded.level;
    K().selected.reset();
    // With the old name kept, a passed proof would overwrite the player's earlier level with the
    // imported one.
    K().savedAs.clear();
    K().proven.reset();
    Rebuild();
    // An imported level arrives without thresholds, so its proof starts at once and, if it passes,
    // saves it under a new number.
    StartProof(true);
}

void WorkshopEditor::ClosePanels() {
    PlayUISFX();
    SetActive(sharePanel, false);
    SetActive(importPanel, false);
}

void WorkshopEditor::Back() {
    PlayUISFX();
    SceneLoadingManager::LoadScene("MainMenu");
}

void WorkshopEditor::RegisterActions() {
    // A plain function, so it needs no editor and can be used from another scene. The actions
    // below are member functions and need one.
    UiActions::Register("Workshop.Open", [](GameObject*, const std::string&) {
        PlayUISFX();
        SceneLoadingManager::LoadScene("Workshop");
    });
    UiActions::Register("Workshop.Arm", &WorkshopEditor::Arm);
    UiActions::Register("Workshop.Undo", &WorkshopEditor::Undo);
    UiActions::Register("Workshop.Redo", &WorkshopEditor::Redo);
    UiActions::Register("Workshop.ToggleSnap", &WorkshopEditor::ToggleSnap);
    UiActions::Register("Workshop.ZoomIn", &WorkshopEditor::ZoomIn);
    UiActions::Register("Workshop.ZoomOut", &WorkshopEditor::ZoomOut);
    UiActions::Register("Workshop.ToggleScenery", &WorkshopEditor::ToggleScenery);
    UiActions::Register("Workshop.ToggleStand", &WorkshopEditor::ToggleStand);
    UiActions::Register("Workshop.TurnLeft", &WorkshopEditor::TurnLeft);
    UiActions::Register("Workshop.TurnRight", &WorkshopEditor::TurnRight);
    UiActions::Register("Workshop.Bigger", &WorkshopEditor::Bigger);
    UiActions::Register("Workshop.Smaller", &WorkshopEditor::Smaller);
    UiActions::Register("Workshop.Delete", &WorkshopEditor::Delete);
    UiActions::Register("Workshop.TestPlay", &WorkshopEditor::TestPlay);
    UiActions::Register("Workshop.Prove", &WorkshopEditor::Prove);
    UiActions::Register("Workshop.CloseProof", &WorkshopEditor::CloseProof);
    UiActions::Register("Workshop.Share", &WorkshopEditor::Share);
    UiActions::Register("Workshop.CopyCode", &WorkshopEditor::CopyCode);
    UiActions::Register("Workshop.ShareCode", &WorkshopEditor::ShareCode);
    UiActions::Register("Workshop.Import", &WorkshopEditor::Import);
    UiActions::Register("Workshop.PasteCode", &WorkshopEditor::PasteCode);
    UiActions::Register("Workshop.ImportCode", &WorkshopEditor::ImportCode);
    UiActions::Register("Workshop.ClosePanels", &WorkshopEditor::ClosePanels);
    UiActions::Register("Workshop.Back", &WorkshopEditor::Back);
}

// Ties the names used in scene data to the references. Each may stay unset: the methods test them
// before use, so an editor without some part still runs.
void WorkshopEditor::Reflect(Reflector& r) {
    r.Field("cam", cam);
    r.Field("pieces", pieces);
    r.Field("scenery", scenery);
    r.Field("palette", palette);
    r.Field("selectionTools", selectionTools);
    r.Field("status", status);
    r.Field("snapOn", snapOn);
    r.Field("proofPanel", proofPanel);
    r.Field("proofBar", proofBar);
    r.Field("proofText", proofText);
    r.Field("proofClose", proofClose);
    r.Field("sharePanel", sharePanel);
    r.Field("shareCode", shareCode);
    r.Field("importPanel", importPanel);
    r.Field("importField", importField);
    r.Field("importMessage", importMessage);
}

}  // namespace vh
