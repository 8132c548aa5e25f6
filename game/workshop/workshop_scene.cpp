/*
 * Turns a workshop level into scene JSON and reads such a file back. Writing walks the pieces once
 * to find how far the camera may travel and again to emit their objects, then ends with the object
 * holding the share code and thresholds. Reading parses the text, finds that object's component,
 * decodes the code and then checks the thresholds. A bad description refuses the file, while bad
 * thresholds merely reset the level to unproven. Both directions rely on kMaxThreshold and on the
 * same object, component and key names, so they must change together.
 */
#include "game/workshop/workshop_scene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/storage/atomic_file.hpp"
#include "game/workshop/share_code.hpp"

namespace vh {
namespace {
using nlohmann::json;
using Ordered = nlohmann::ordered_json;

// The camera of a level whose field reaches the home view's top at y = 8 (size 6.5, see
// LEVEL_DESIGN.md's camera values); a swipe reaches the rightmost piece.
constexpr float kCameraSize = 6.5f;
// Half the width seen in a 16:9 picture: 6.5 * 16 / 9 is about 11.556 units.
constexpr float kHalfWidth = kCameraSize * 16.0f / 9.0f;
// Puts the left edge of the home view at x = -8, since the centre is 11.556 - 8 = 3.556.
constexpr float kHomeX = kHalfWidth - 8.0f;
constexpr int kMaxThreshold = 99;

// Three decimals, so the file reads like the stages' own.
double Round(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

Ordered Position(double x, double y) {
    return Ordered::array({Round(x), Round(y), 0});
}

// Health above 1 is written as a setting of the Enemy component; at 1 the object gets no
// components key at all.
Ordered Goblin(const std::string& name, double x, double y, int health) {
    Ordered o{{"prefab", "Enemy"}, {"name", name}, {"position", Position(x, y)}};
    if (health > 1) o["components"] = Ordered::array({{{"type", "Enemy"}, {"health", health}}});
    return o;
}

Ordered Rider() {
    return Ordered{{"prefab", "Enemy"}, {"name", "Rider"}, {"position", Position(0, 0.85f)}};
}

// The position is one end of the path and the single entry in positions is the other. The rider is
// nested as a child, so its (0, 0.85) is an offset from the platform, whatever x and y are.
Ordered Mover(const char* name, double x, double y, double toX, double toY, double speed) {
    return Ordered{
        {"prefab", "MovingPlatform"},
        {"name", name},
        {"position", Position(x, y)},
        {"components",
         Ordered::array(
             {{{"type", "Platform"},
               {"speed", speed},
               {"positions", Ordered::array({Ordered::array({Round(toX), Round(toY)})})}}})},
        {"children", Ordered::array({Rider()})}};
}

// One piece's objects, in the order the stages write them.
void AddPiece(Ordered& objects, const WorkshopPiece& p, int& enemies, int& coins) {
    // The kind indexes the table with no range check, so a level passed in must hold valid kinds.
    const PieceKind& k = PieceKinds()[p.kind];
    const std::string id = k.id;
    const double x = PieceX(p), y = PieceY(p), s = Round(PieceScale(p));
    if (id == "goblin" || id == "armored" || id == "chief") {
        const int health = id == "goblin" ? 1 : id == "armored" ? 2 : 3;
        // Enemies of different kinds share one counter, raised before use: a goblin followed by a
        // chief gives "Goblin (1)" and "Chief (2)".
        objects.push_back(
            Goblin((id == "chief" ? "Chief (" : "Goblin (") + std::to_string(++enemies) + ")", x, y,
                   health));
    } else if (id == "gallows") {
        // The piece's position is that of the hanged enemy; the gallows is placed 1.75 above it.
        objects.push_back({{"prefab", "Gallows"}, {"position", Position(x, y + 1.75)}});
        objects.push_back({{"prefab", "HangingEnemy"},
                           {"name", "Hanged (" + std::to_string(++enemies) + ")"},
                           {"position", Position(x, y)}});
    } else if (id == "lift") {
        // The rider's name has no number, yet it is counted: goblin, lift, goblin gives "Goblin
        // (1)" and "Goblin (3)".
        ++enemies;
        objects.push_back(Mover("Lift", x, y, x, y + 3, 0.03));
    } else if (id == "ferry") {
        ++enemies;
        objects.push_back(Mover("Ferry", x, y, x + 4, y, 0.04));
    } else if (id == "coin") {
        objects.push_back({{"prefab", "Coin"},
                           {"name", "Coin (" + std::to_string(++coins) + ")"},
                           {"position", Position(x, y)}});
    } else {
        Ordered o{{"prefab", k.prefab}, {"position", Position(x, y)}};
        if (p.turn != 0) o["rotation"] = double(PieceRotation(p));
        // Size 10 writes no scale. A post stretches in height alone, [1.0, s], while the other
        // pieces here scale evenly, [s, s].
        if (p.size != 10)
            o["scale"] = id == "post" ? Ordered::array({1.0, s}) : Ordered::array({s, s});
        objects.push_back(std::move(o));
    }
}

// An absent key counts as success and leaves out as it was. A value written as 3.0 is refused,
// because it parses as a float.
bool ReadThreshold(const json& c, const char* key, int& out) {
    if (!c.contains(key)) return true;
    const json& v = c[key];
    if (!v.is_number_integer()) return false;
    const auto n = v.get<long long>();
    // The range is tested before narrowing: cast to int first, 4294967297 would typically become 1
    // and pass.
    if (n < 0 || n > kMaxThreshold) return false;
    out = int(n);
    return true;
}

// The result points into scene, so it is valid only while that document lives; null means no such
// component was found.
const json* InfoComponent(const json& scene) {
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        return nullptr;
    for (const json& o : scene["objects"]) {
        // The json default lets a name of another type simply compare unequal; with a string
        // default, value() would throw on a numeric name.
        if (!o.is_object() || o.value("name", json()) != "WorkshopLevel") continue;
        if (!o.contains("components") || !o["components"].is_array()) return nullptr;
        for (const json& c : o["components"])
            if (c.is_object() && c.value("type", json()) == "WorkshopLevelInfo") return &c;
    }
    return nullptr;
}
}  // namespace

// Fewer than one try means no proof and gives all zeros. Three tries give 5, 4, 3. The cap keeps
// star1 within what ReadThreshold accepts: 150 tries become 97 and give 99, 98, 97.
StarThresholds ThresholdsFromTries(int fewestTries) {
    if (fewestTries < 1) return {};
    const int t = std::min(fewestTries, kMaxThreshold - 2);
    return {t + 2, t + 1, t};
}

Ordered WorkshopSceneJson(const WorkshopLevel& level, const StarThresholds& stars) {
    float right = 0;
    for (const WorkshopPiece& p : level.pieces) {
        const PieceKind& k = PieceKinds()[p.kind];
        // Tracks the furthest right edge of the pieces, scaled half width and reach included;
        // starting from 0 covers a level with no pieces.
        right = std::max(right, PieceX(p) + k.halfWidth * PieceScale(p) + k.reachRight);
    }
    // The last camera centre shows 1.5 units beyond that edge: with right = 20 it is 21.5 - 11.556
    // = 9.944. For a short level the formula falls left of home, so the home centre wins and both
    // limits are equal.
    const double farthest = std::max(Round(kHomeX), Round(right + 1.5f - kHalfWidth));
    const bool frost = level.scenery == 2;
    Ordered objects = Ordered::array();
    objects.push_back(
        {{"prefab", "LevelCamera"},
         {"position", Position(kHomeX, 1.5)},
         {"components",
          Ordered::array({{{"type", "Camera"}, {"orthographicSize", double(kCameraSize)}},
                          {{"type", "CameraMovement"},
                           {"startPos", Ordered::array({Round(kHomeX), 1.5})},
                           {"startSize", double(kCameraSize)},
                           {"mapLimits", Ordered::array({Round(kHomeX), farthest})}}})}});
    objects.push_back({{"prefab", frost ? "FrostScenery" : "Scenery"}});
    objects.push_back({{"prefab", "LevelManager"}});
    objects.push_back({{"prefab", "Thrower"}, {"position", Position(ThrowerX(), ThrowerY(level))}});
    // Stacks stones one unit apart below the thrower: a stand of 3 puts them at y = -3, -2 and -1.
    for (int i = 0; i < level.stand; ++i)
        objects.push_back({{"prefab", "Stone"},
                           {"name", "Stand (" + std::to_string(i + 1) + ")"},
                           {"position", Position(ThrowerX(), -3.0 + i)}});
    objects.push_back(
        {{"name", "EnemyManager"}, {"components", Ordered::array({{{"type", "EnemyManager"}}})}});
    objects.push_back({{"prefab", frost ? "FrostGround" : "Ground"}});
    int enemies = 0, coins = 0;
    for (const WorkshopPiece& p : level.pieces) AddPiece(objects, p, enemies, coins);
    objects.push_back({{"name", "WorkshopLevel"},
                       {"components", Ordered::array({{{"type", "WorkshopLevelInfo"},
                                                       {"code", EncodeShareCode(level)},
                                                       {"star1Threshold", stars.star1},
                                                       {"star2Threshold", stars.star2},
                                                       {"star3Threshold", stars.star3}}})}});
    return Ordered{{"objects", objects}};
}

std::optional<WorkshopFile> ReadWorkshopScene(std::string_view text, const std::string& file) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const json scene = json::parse(text, nullptr, false);
    if (scene.is_discarded()) {
        Log::Warning(file + ": not JSON; the level is not listed");
        return std::nullopt;
    }
    const json* info = InfoComponent(scene);
    if (!info || !info->contains("code") || !(*info)["code"].is_string()) {
        Log::Warning(file + ": no WorkshopLevel with a code; the level is not listed");
        return std::nullopt;
    }
    DecodedCode decoded = DecodeShareCode((*info)["code"].get<std::string>());
    if (!decoded.level) {
        Log::Warning(file + ": its description is refused (" +
                     std::string(decoded.error == CodeError::BadLevel
                                     ? FaultText(decoded.fault)
                                     : CodeErrorKey(decoded.error)) +
                     "); the level is not listed");
        return std::nullopt;
    }
    // The level is moved out only after the error and fault have been looked at; the thresholds
    // start at zero, which is what a missing key leaves.
    WorkshopFile out{std::move(*decoded.level), {}};
    StarThresholds& s = out.stars;
    const bool read = ReadThreshold(*info, "star1Threshold", s.star1) &&
                      ReadThreshold(*info, "star2Threshold", s.star2) &&
                      ReadThreshold(*info, "star3Threshold", s.star3);
    // Accepts all zeros or a falling order ending at 1 or more; equal neighbours pass. So 5, 4, 3
    // is kept, while 3, 4, 5 or a lone star1 is not. A failed read may have filled some values
    // already, hence the reset of all three.
    if (!read ||
        !(s == StarThresholds{} || (s.star1 >= s.star2 && s.star2 >= s.star3 && s.star3 >= 1))) {
        Log::Warning(file +
                     ": star thresholds out of order or range; the level counts as unproven");
        s = {};
    }
    return out;
}

std::optional<WorkshopFile> ReadWorkshopFile(const std::filesystem::path& path) {
    // A level file is a few kilobytes; anything far larger is not one.
    constexpr size_t kMaxLevelFileBytes = size_t{1} << 20;
    auto bytes = ReadFile(path, kMaxLevelFileBytes);
    if (!bytes) return std::nullopt;
    // The view borrows the buffer in bytes, which stays alive until the call returns.
    return ReadWorkshopScene(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
        path.string());
}

bool WriteWorkshopFile(const std::filesystem::path& path, const WorkshopFile& level) {
    std::string text;
    // One object per line, as the stages' files are written.
    const Ordered scene = WorkshopSceneJson(level.level, level.stars);
    text += "{\"objects\": [\n";
    // The wrapper around the list is written by hand, so another top-level key added in
    // WorkshopSceneJson would not reach the file without a change here.
    const Ordered& objects = scene["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        text += " " + objects[i].dump(-1, ' ', false) + (i + 1 < objects.size() ? ",\n" : "\n");
    text += "]}\n";
    std::error_code ec;
    // This overload reports through ec instead of throwing; the result returned is that of the
    // write below.
    std::filesystem::create_directories(path.parent_path(), ec);
    return WriteFileAtomically(
        path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace vh
