#pragma once
// A level built in the workshop, as a compact description: the scenery and a list of
// pieces, each a template of the palette at a quantised pose. Positions are in twentieths
// of a world unit, turns in steps of 5 degrees, sizes in tenths. The description is what a
// share code carries and what the game rebuilds an own level's scene from, so it is also
// where outside input is bounded: only palette templates, limited counts and coordinates.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vh {

enum class PieceGroup : uint8_t { Ground, Obstacle, Mover, Enemy, Coin, Decoration };

struct PieceKind {
    const char* id;      // the palette's name, also the language key "workshop_<id>"
    const char* prefab;  // the stage template it places
    PieceGroup group;
    bool turns;       // may be rotated
    bool resizes;     // may be scaled
    float halfWidth;  // what it covers about its position at size 1, in units
    float halfHeight;
    float reachUp;     // how far above its position it ever reaches (a lift's route, a gallows)
    float reachRight;  // how far right (a ferry's route)
};

// The palette, in its fixed order: a kind's index is what codes store, so kinds are only
// ever added at the end.
std::span<const PieceKind> PieceKinds();
std::optional<uint8_t> KindIndex(const std::string& id);
// The enemies a piece of this kind brings: a goblin, or a lift's or a ferry's rider.
int EnemiesOf(const PieceKind& kind);

struct WorkshopPiece {
    uint8_t kind = 0;
    int16_t x = 0, y = 0;  // 1/20 unit
    uint8_t turn = 0;      // 5-degree steps counter-clockwise, below 72
    uint8_t size = 10;     // tenths of the template's size

    bool operator==(const WorkshopPiece&) const = default;
};

struct WorkshopLevel {
    uint8_t scenery = 1;  // 1: the green valley, 2: the frost pass
    uint8_t stand = 0;    // the thrower's place: on the ground, or on 1 or 2 stone blocks
    std::vector<WorkshopPiece> pieces;

    bool operator==(const WorkshopLevel&) const = default;
};

// The limits that keep a level playable (also written down in assets/scenes/WORKSHOP.md).
struct WorkshopLimits {
    static constexpr int kUnit = 20;  // position steps per world unit
    static constexpr int kMaxPieces = 60;
    static constexpr int kMaxStand = 2;
    static constexpr int kMaxEnemies = 12;
    static constexpr int kMaxCoins = 9;
    static constexpr int kTurnSteps = 72;
    static constexpr int kMinSize = 5, kMaxSize = 30;
    // The playing field in world units: the ground's top to the home view's top, from the
    // edge of the thrower's area to as far as a swipe may go.
    static constexpr float kLeft = 1.0f, kRight = 40.0f;
    static constexpr float kBottom = -3.5f, kTop = 8.0f;
    static constexpr float kDecorationLeft = -6.0f;  // scenery may stand behind the thrower
};

enum class LevelFault {
    None,
    UnknownTemplate,
    BadScenery,
    BadStand,
    BadPose,      // a turn or size out of range, or turning/resizing what may not
    OutOfBounds,  // outside the field, or in the thrower's area
    TooManyPieces,
    TooManyEnemies,
    TooManyCoins,
    NoEnemy,
};

// The first fault of a level; None when it keeps to every limit. `needEnemy` is false
// while a level is still being built.
LevelFault CheckLevel(const WorkshopLevel& level, bool needEnemy = true);
const char* FaultText(LevelFault fault);  // for the log

float PieceX(const WorkshopPiece& p);
float PieceY(const WorkshopPiece& p);
float PieceRotation(const WorkshopPiece& p);  // degrees
float PieceScale(const WorkshopPiece& p);
// Where the thrower stands (its object's position).
float ThrowerX();
float ThrowerY(const WorkshopLevel& level);

}  // namespace vh
