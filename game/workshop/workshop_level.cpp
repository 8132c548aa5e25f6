/*
 * Holds the fixed table of piece kinds and answers questions about levels built from it. A piece
 * stores only a kind index and integer pose; the small conversion functions turn that pose into
 * world units, degrees and a scale factor. CheckLevel joins the two, looking up each piece's kind,
 * working out the box it covers and comparing this with WorkshopLimits. Nothing here changes after
 * start-up, so the functions share only constant data and need no order of calls.
 */
#include "game/workshop/workshop_level.hpp"

#include <array>
#include <cmath>
#include <cstring>

namespace vh {
namespace {
using G = PieceGroup;
// Sizes are the templates' colliders (or sprites, for decoration); the reaches cover what
// a piece adds beyond itself: a lift's climb with its rider, a ferry's crossing, the beam a
// hanged goblin swings from.
constexpr std::array<PieceKind, 25> kKinds{{
    {"crate", "Crate", G::Obstacle, true, true, 0.5f, 0.5f, 0, 0},
    {"stone", "Stone", G::Ground, true, true, 0.5f, 0.5f, 0, 0},
    {"rock", "Rock", G::Ground, true, true, 0.95f, 0.7f, 0, 0},
    {"plank", "Plank", G::Obstacle, true, true, 0.2f, 1.0f, 0, 0},
    {"board", "Board", G::Obstacle, true, true, 0.08f, 1.0f, 0, 0},
    {"post", "Post", G::Decoration, false, true, 0.2f, 1.0f, 0, 0},
    {"spinner", "Spinner", G::Mover, false, true, 1.45f, 1.45f, 0, 0},
    {"lift", "MovingPlatform", G::Mover, false, false, 1.5f, 0.25f, 4.5f, 0},
    {"ferry", "MovingPlatform", G::Mover, false, false, 1.5f, 0.25f, 1.5f, 4.0f},
    {"gallows", "HangingEnemy", G::Enemy, false, false, 0.45f, 0.7f, 2.2f, 1.1f},
    {"goblin", "Enemy", G::Enemy, false, false, 0.45f, 0.7f, 0, 0},
    {"armored", "Enemy", G::Enemy, false, false, 0.45f, 0.7f, 0, 0},
    {"chief", "Enemy", G::Enemy, false, false, 0.45f, 0.7f, 0, 0},
    {"coin", "Coin", G::Coin, false, false, 0.25f, 0.25f, 0, 0},
    {"tree", "Tree", G::Decoration, false, true, 1.0f, 1.8f, 0, 0},
    {"pine", "Pine", G::Decoration, false, true, 0.8f, 1.5f, 0, 0},
    {"bush", "Bush", G::Decoration, false, true, 0.6f, 0.4f, 0, 0},
    {"pebble", "Pebble", G::Decoration, false, true, 0.3f, 0.2f, 0, 0},
    {"iceBlock", "IceBlock", G::Obstacle, true, true, 0.5f, 0.5f, 0, 0},
    {"icePane", "IcePane", G::Obstacle, true, true, 0.1f, 1.0f, 0, 0},
    {"snowRock", "SnowRock", G::Obstacle, true, true, 0.95f, 0.7f, 0, 0},
    {"granite", "StoneWall", G::Ground, true, true, 0.5f, 1.0f, 0, 0},
    {"ledge", "FrostLedge", G::Ground, true, true, 1.5f, 0.22f, 0, 0},
    {"firTree", "FirTree", G::Decoration, false, true, 0.9f, 1.5f, 0, 0},
    {"snowdrift", "Snowdrift", G::Decoration, false, true, 0.8f, 0.35f, 0, 0},
}};
}  // namespace

// The prefab name tells carriers from other movers: lift and ferry both use "MovingPlatform" and
// count 1, while the spinner is a Mover too but counts 0. A new mover with that prefab would be
// counted as carrying a rider.
int EnemiesOf(const PieceKind& kind) {
    // Lifts and ferries carry a rider.
    const bool carries =
        kind.group == PieceGroup::Mover && std::strcmp(kind.prefab, "MovingPlatform") == 0;
    return kind.group == PieceGroup::Enemy || carries ? 1 : 0;
}

std::span<const PieceKind> PieceKinds() {
    // The span views a constant with static storage, so callers may keep it or pointers into it.
    return kKinds;
}

// The match is exact and case-sensitive; an unknown or empty id gives nullopt. The cast to uint8_t
// loses nothing while the table has at most 256 entries.
std::optional<uint8_t> KindIndex(const std::string& id) {
    for (size_t i = 0; i < kKinds.size(); ++i)
        if (id == kKinds[i].id) return uint8_t(i);
    return std::nullopt;
}

float PieceX(const WorkshopPiece& p) {
    // The cast comes before the division because both operands are integers: x = 30 gives 1.5,
    // where integer division would give 1.
    return float(p.x) / WorkshopLimits::kUnit;
}
float PieceY(const WorkshopPiece& p) {
    return float(p.y) / WorkshopLimits::kUnit;
}
float PieceRotation(const WorkshopPiece& p) {
    return float(p.turn) * 5.0f;
}
float PieceScale(const WorkshopPiece& p) {
    return float(p.size) / 10.0f;
}

float ThrowerX() {
    return -1.6f;
}

float ThrowerY(const WorkshopLevel& level) {
    // Each stand step lifts the thrower by one unit, the height of a stone at size 10: stand 2
    // gives -0.7.
    return -2.7f + float(level.stand);
}

// Faults come back in the order tested, so a piece out of bounds is reported before too many
// enemies, which is known only after the loop.
LevelFault CheckLevel(const WorkshopLevel& level, bool needEnemy) {
    using L = WorkshopLimits;
    if (level.scenery != 1 && level.scenery != 2) return LevelFault::BadScenery;
    if (level.stand > L::kMaxStand) return LevelFault::BadStand;
    if (level.pieces.size() > size_t(L::kMaxPieces)) return LevelFault::TooManyPieces;
    int enemies = 0, coins = 0;
    for (const WorkshopPiece& p : level.pieces) {
        // Must come before the table lookup below, which does no range check of its own.
        if (p.kind >= kKinds.size()) return LevelFault::UnknownTemplate;
        const PieceKind& k = kKinds[p.kind];
        if (p.turn >= L::kTurnSteps || p.size < L::kMinSize || p.size > L::kMaxSize)
            return LevelFault::BadPose;
        // Kinds that may not turn or resize must hold exactly the defaults, turn 0 and size 10.
        if ((!k.turns && p.turn != 0) || (!k.resizes && p.size != 10)) return LevelFault::BadPose;
        // The box of the turned piece.
        const float s = PieceScale(p);
        const float a = PieceRotation(p) * 3.14159265f / 180.0f;
        // Absolute values keep the half extents positive in every quadrant. A plank (0.2 by 1.0)
        // at turn 18, which is 90 degrees, gets hw of about 1.0 and hh of about 0.2.
        const float c = std::fabs(std::cos(a)), n = std::fabs(std::sin(a));
        const float hw = (c * k.halfWidth + n * k.halfHeight) * s;
        const float hh = (n * k.halfWidth + c * k.halfHeight) * s;
        const float x = PieceX(p), y = PieceY(p);
        const float left = k.group == PieceGroup::Decoration ? L::kDecorationLeft : L::kLeft;
        // The reach is added unscaled and unturned, which holds because the kinds that have one
        // can neither turn nor resize. A ferry needs x + 1.5 + 4.0 <= 40, so x may be at most
        // 34.5.
        if (x - hw < left || x + hw + k.reachRight > L::kRight) return LevelFault::OutOfBounds;
        // The slack of one position step lets pieces rest on the ground when their height is off
        // the grid: a ledge at y = -3.3 reaches down to -3.52 and still passes.
        if (y - hh < L::kBottom - 0.05f || y + hh + k.reachUp > L::kTop)
            return LevelFault::OutOfBounds;
        enemies += EnemiesOf(k);
        if (k.group == PieceGroup::Coin) ++coins;
    }
    if (enemies > L::kMaxEnemies) return LevelFault::TooManyEnemies;
    if (coins > L::kMaxCoins) return LevelFault::TooManyCoins;
    // A rider counts as an enemy here, so a level whose only enemy comes with a lift passes.
    if (needEnemy && enemies == 0) return LevelFault::NoEnemy;
    return LevelFault::None;
}

const char* FaultText(LevelFault fault) {
    switch (fault) {
        case LevelFault::None:
            return "none";
        case LevelFault::UnknownTemplate:
            return "a template that is not in the palette";
        case LevelFault::BadScenery:
            return "an unknown scenery";
        case LevelFault::BadStand:
            return "a thrower's stand out of range";
        case LevelFault::BadPose:
            return "a turn or size out of range";
        case LevelFault::OutOfBounds:
            return "a piece outside the field or in the thrower's area";
        case LevelFault::TooManyPieces:
            return "more pieces than a level may hold";
        case LevelFault::TooManyEnemies:
            return "more enemies than a level may hold";
        case LevelFault::TooManyCoins:
            return "more coins than a level may hold";
        case LevelFault::NoEnemy:
            return "no enemy";
    }
    // Reached only by a value outside the enumerators, since every case above returns.
    return "unknown";
}

}  // namespace vh
