#include "game/workshop/workshop_scene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/storage/atomic_file.hpp"
#include "game/workshop/share_code.hpp"

namespace vh {
namespace {
using nlohmann::json;

// The camera of a level whose field reaches the home view's top at y = 8 (size 6.5, see
// LEVEL_DESIGN.md's camera values); a swipe reaches the rightmost piece.
constexpr float kCameraSize = 6.5f;
constexpr float kHalfWidth = kCameraSize * 16.0f / 9.0f;
constexpr float kHomeX = kHalfWidth - 8.0f;
constexpr int kMaxThreshold = 99;

json Position(float x, float y) {
    return json::array({x, y, 0});
}

float Round(float v) {
    return std::round(v * 1000.0f) / 1000.0f;
}

json Goblin(const std::string& name, float x, float y, int health) {
    json o{{"prefab", "Enemy"}, {"name", name}, {"position", Position(x, y)}};
    if (health > 1) o["components"] = json::array({{{"type", "Enemy"}, {"health", health}}});
    return o;
}

json Rider() {
    return json{{"prefab", "Enemy"}, {"name", "Rider"}, {"position", Position(0, 0.85f)}};
}

json Mover(const char* name, float x, float y, float toX, float toY, float speed) {
    return json{{"prefab", "MovingPlatform"},
                {"name", name},
                {"position", Position(x, y)},
                {"components", json::array({{{"type", "Platform"},
                                             {"speed", speed},
                                             {"positions", json::array({json::array({toX, toY})})}}})},
                {"children", json::array({Rider()})}};
}

// One piece's objects, in the order the stages write them.
void AddPiece(json& objects, const WorkshopPiece& p, int& enemies, int& coins) {
    const PieceKind& k = PieceKinds()[p.kind];
    const std::string id = k.id;
    const float x = Round(PieceX(p)), y = Round(PieceY(p)), s = PieceScale(p);
    if (id == "goblin" || id == "armored" || id == "chief") {
        const int health = id == "goblin" ? 1 : id == "armored" ? 2 : 3;
        objects.push_back(
            Goblin((id == "chief" ? "Chief (" : "Goblin (") + std::to_string(++enemies) + ")", x,
                   y, health));
    } else if (id == "gallows") {
        objects.push_back({{"prefab", "Gallows"}, {"position", Position(x, Round(y + 1.75f))}});
        objects.push_back({{"prefab", "HangingEnemy"},
                           {"name", "Hanged (" + std::to_string(++enemies) + ")"},
                           {"position", Position(x, y)}});
    } else if (id == "lift") {
        ++enemies;
        objects.push_back(Mover("Lift", x, y, x, Round(y + 3), 0.03f));
    } else if (id == "ferry") {
        ++enemies;
        objects.push_back(Mover("Ferry", x, y, Round(x + 4), y, 0.04f));
    } else if (id == "coin") {
        objects.push_back({{"prefab", "Coin"},
                           {"name", "Coin (" + std::to_string(++coins) + ")"},
                           {"position", Position(x, y)}});
    } else {
        json o{{"prefab", k.prefab}, {"position", Position(x, y)}};
        if (p.turn != 0) o["rotation"] = PieceRotation(p);
        if (p.size != 10) o["scale"] = id == "post" ? json::array({1, s}) : json::array({s, s});
        objects.push_back(std::move(o));
    }
}

bool ReadThreshold(const json& c, const char* key, int& out) {
    if (!c.contains(key)) return true;
    const json& v = c[key];
    if (!v.is_number_integer()) return false;
    const auto n = v.get<long long>();
    if (n < 0 || n > kMaxThreshold) return false;
    out = int(n);
    return true;
}

const json* InfoComponent(const json& scene) {
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        return nullptr;
    for (const json& o : scene["objects"]) {
        if (!o.is_object() || o.value("name", json()) != "WorkshopLevel") continue;
        if (!o.contains("components") || !o["components"].is_array()) return nullptr;
        for (const json& c : o["components"])
            if (c.is_object() && c.value("type", json()) == "WorkshopLevelInfo") return &c;
    }
    return nullptr;
}
}  // namespace

StarThresholds ThresholdsFromTries(int fewestTries) {
    if (fewestTries < 1) return {};
    const int t = std::min(fewestTries, kMaxThreshold - 2);
    return {t + 2, t + 1, t};
}

json WorkshopSceneJson(const WorkshopLevel& level, const StarThresholds& stars) {
    float right = 0;
    for (const WorkshopPiece& p : level.pieces) {
        const PieceKind& k = PieceKinds()[p.kind];
        right = std::max(right, PieceX(p) + k.halfWidth * PieceScale(p) + k.reachRight);
    }
    const float farthest = std::max(kHomeX, Round(right + 1.5f - kHalfWidth));
    const bool frost = level.scenery == 2;
    json objects = json::array();
    objects.push_back(
        {{"prefab", "LevelCamera"},
         {"position", Position(Round(kHomeX), 1.5f)},
         {"components",
          json::array({{{"type", "Camera"}, {"orthographicSize", kCameraSize}},
                       {{"type", "CameraMovement"},
                        {"startPos", json::array({Round(kHomeX), 1.5f})},
                        {"startSize", kCameraSize},
                        {"mapLimits", json::array({Round(kHomeX), farthest})}}})}});
    objects.push_back({{"prefab", frost ? "FrostScenery" : "Scenery"}});
    objects.push_back({{"prefab", "LevelManager"}});
    objects.push_back({{"prefab", "Thrower"}, {"position", Position(-1.6f, -2.7f)}});
    objects.push_back(
        {{"name", "EnemyManager"}, {"components", json::array({{{"type", "EnemyManager"}}})}});
    objects.push_back({{"prefab", frost ? "FrostGround" : "Ground"}});
    int enemies = 0, coins = 0;
    for (const WorkshopPiece& p : level.pieces) AddPiece(objects, p, enemies, coins);
    objects.push_back({{"name", "WorkshopLevel"},
                       {"components", json::array({{{"type", "WorkshopLevelInfo"},
                                                    {"code", EncodeShareCode(level)},
                                                    {"star1Threshold", stars.star1},
                                                    {"star2Threshold", stars.star2},
                                                    {"star3Threshold", stars.star3}}})}});
    return json{{"objects", objects}};
}

std::optional<WorkshopFile> ReadWorkshopScene(std::string_view text, const std::string& file) {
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
                     std::string(decoded.error == CodeError::BadLevel ? FaultText(decoded.fault)
                                                                      : CodeErrorKey(decoded.error)) +
                     "); the level is not listed");
        return std::nullopt;
    }
    WorkshopFile out{std::move(*decoded.level), {}};
    StarThresholds& s = out.stars;
    const bool read = ReadThreshold(*info, "star1Threshold", s.star1) &&
                      ReadThreshold(*info, "star2Threshold", s.star2) &&
                      ReadThreshold(*info, "star3Threshold", s.star3);
    if (!read || !(s == StarThresholds{} || (s.star1 >= s.star2 && s.star2 >= s.star3 && s.star3 >= 1))) {
        Log::Warning(file + ": star thresholds out of order or range; the level counts as unproven");
        s = {};
    }
    return out;
}

std::optional<WorkshopFile> ReadWorkshopFile(const std::filesystem::path& path) {
    // A level file is a few kilobytes; anything far larger is not one.
    constexpr size_t kMaxLevelFileBytes = size_t{1} << 20;
    auto bytes = ReadFile(path, kMaxLevelFileBytes);
    if (!bytes) return std::nullopt;
    return ReadWorkshopScene(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                             path.string());
}

bool WriteWorkshopFile(const std::filesystem::path& path, const WorkshopFile& level) {
    std::string text;
    // One object per line, as the stages' files are written.
    const json scene = WorkshopSceneJson(level.level, level.stars);
    text += "{\"objects\": [\n";
    const json& objects = scene["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        text += " " + objects[i].dump() + (i + 1 < objects.size() ? ",\n" : "\n");
    text += "]}\n";
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return WriteFileAtomically(
        path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace vh
