/*
 * Turns a recorded level attempt into JSON text and back, and reads separate lists of frame times.
 * ReadReplay fetches a file's text and passes it to ParseReplay, where FromJson fills a Replay
 * from fields it checks on the way. The checkers throw a Refusal; ParseReplay and ReadFrameTimes
 * catch it and return none with the reason in `error`, so a half-filled Replay never gets out.
 * Writer and reader must change together, since FromJson refuses a replay that lacks a field it
 * asks for.
 */
#include "game/replay/replay.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/serial/base64.hpp"
#include "engine/serial/json_fields.hpp"
#include "engine/serial/json_file.hpp"
#include "engine/storage/atomic_file.hpp"

namespace vh {

using nlohmann::json;

namespace {
// Ceilings on what a replay may hold. A file past one of them is refused as a whole, not trimmed.
constexpr size_t kMaxEvents = 4'000'000;
constexpr size_t kMaxPrefs = 2000;
constexpr size_t kMaxText = 4096;
constexpr int kLargestSide = 8192;
// With "resize", these two lists name the actions CheckEvent accepts: the first kind carries a
// point, the second a text.
constexpr const char* kPositionActions[] = {"pointer", "down", "up"};
constexpr const char* kTextActions[] = {"key", "text", "click"};
// In the order of Replay::parts, as FromJson uses one index for both; ReplayText spells out the
// same order.
constexpr const char* kPartNames[] = {"tip", "handle", "end"};

// Thrown inside the parser only, with the reason; the parser's edge turns it into `error`.
struct Refusal {
    std::string why;
};

// The reference leads into `object`, so it must not outlive it.
const json& Member(const json& object, const char* key) {
    const json* m = JsonMember(object, key);
    if (!m) throw Refusal{"no \"" + std::string(key) + "\""};
    return *m;
}

// The limit counts bytes, not characters, and a text of exactly kMaxText bytes still passes.
std::string String(const json& object, const char* key) {
    const json& v = Member(object, key);
    auto s = JsonString(v);
    if (!s || s->size() > kMaxText)
        throw Refusal{"\"" + std::string(key) + "\" should be a short text, found " +
                      JsonDescribe(v)};
    return *s;
}

// Both bounds are included. Callers that narrow the result to int pass limits within int's range,
// so the cast loses nothing.
long long Whole(const json& object, const char* key, long long low, long long high) {
    const json& v = Member(object, key);
    auto n = JsonInt64(v);
    if (!n || *n < low || *n > high)
        throw Refusal{"\"" + std::string(key) + "\" should be a whole number from " +
                      std::to_string(low) + " to " + std::to_string(high) + ", found " +
                      JsonDescribe(v)};
    return *n;
}

// Whole numbers and fractions both pass, but the value must be finite, because one infinite clock
// would spoil each sum it enters.
double Number(const json& object, const char* key) {
    const json& v = Member(object, key);
    if (!v.is_number() || !std::isfinite(v.get<double>()))
        throw Refusal{"\"" + std::string(key) + "\" should be a number, found " + JsonDescribe(v)};
    return v.get<double>();
}

// Asks for one to four digits behind the prefix: "Level_7" and "Level_0012" pass, "Level_" and
// "Level_12345" do not.
bool IsLevelName(const std::string& name) {
    constexpr std::string_view kPrefix = "Level_";
    if (name.size() <= kPrefix.size() || name.size() > kPrefix.size() + 4 ||
        name.compare(0, kPrefix.size(), kPrefix) != 0)
        return false;
    return std::all_of(name.begin() + kPrefix.size(), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::pair<int, int> Screen(const json& value) {
    auto side = [](const json& v) {
        auto n = JsonInt(v);
        return n && *n >= 1 && *n <= kLargestSide;
    };
    // The order of these tests counts: the size is known to be 2 before value[0] and value[1] are
    // touched, since indexing a const JSON array past its end is undefined.
    if (!value.is_array() || value.size() != 2 || !side(value[0]) || !side(value[1]))
        throw Refusal{"a size should be [width, height] in whole pixels (1 to " +
                      std::to_string(kLargestSide) + "), found " + value.dump()};
    return {value[0].get<int>(), value[1].get<int>()};
}

// Only timeScale has a range, 0 and 100 included; for the other clocks being a finite number is
// enough.
World::Clocks Clocks(const json& c) {
    if (!c.is_object()) throw Refusal{"\"clocks\" should be an object"};
    World::Clocks clocks;
    clocks.time.time = Number(c, "time");
    clocks.time.realtime = Number(c, "realtime");
    clocks.time.fixedTime = Number(c, "fixedTime");
    clocks.time.deltaTime = static_cast<float>(Number(c, "deltaTime"));
    clocks.time.unscaledDeltaTime = static_cast<float>(Number(c, "unscaledDeltaTime"));
    clocks.time.timeScale = static_cast<float>(Number(c, "timeScale"));
    clocks.physicsAccumulator = Number(c, "physicsAccumulator");
    if (clocks.time.timeScale < 0 || clocks.time.timeScale > 100)
        throw Refusal{"\"timeScale\" should be from 0 to 100"};
    return clocks;
}

// Each entry keeps the kind its value had, whole number or text, and ReplayText writes the same
// kind back. One bad setting refuses the whole replay, so playback never starts from part of the
// settings.
std::vector<PreferenceEntry> Prefs(const json& prefs) {
    if (!prefs.is_object() || prefs.size() > kMaxPrefs)
        throw Refusal{"\"prefs\" should be an object of at most " + std::to_string(kMaxPrefs) +
                      " settings"};
    std::vector<PreferenceEntry> entries;
    for (const auto& [key, value] : prefs.items()) {
        if (key.empty() || key.size() > 128) throw Refusal{"a setting's name is empty or long"};
        if (auto n = JsonInt(value))
            entries.push_back({key, *n});
        else if (auto s = JsonString(value); s && s->size() <= kMaxText)
            entries.push_back({key, *s});
        else
            throw Refusal{"setting \"" + key + "\" should be a whole number or a short text"};
    }
    return entries;
}

// Names are held to Replay::kSaveFiles, so a replay cannot bring in a file under a name of its
// own. A save may be absent, and then simply has no entry. Only the Base64 is checked here, not
// whether the bytes decode as records.
std::map<std::string, std::vector<uint8_t>> Saves(const json& saves) {
    if (!saves.is_object()) throw Refusal{"\"saves\" should be an object"};
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& [name, value] : saves.items()) {
        if (std::find(Replay::kSaveFiles.begin(), Replay::kSaveFiles.end(), name) ==
            Replay::kSaveFiles.end())
            throw Refusal{"\"saves\" may hold LevelsData.os and ItemsData.os only, found \"" +
                          name.substr(0, 64) + "\""};
        auto text = JsonString(value);
        auto bytes = text ? DecodeBase64(*text) : std::nullopt;
        if (!bytes) throw Refusal{"save \"" + name + "\" should be Base64 text"};
        files[name] = std::move(*bytes);
    }
    return files;
}

// Serves both a replay's "frameTimes" and a separate list. The length is checked before reserve,
// so a list that is too long costs no further memory.
std::vector<float> FrameTimes(const json& list) {
    if (!list.is_array() || list.empty() || list.size() > Replay::kMaxFrames)
        throw Refusal{"frame times should be a list of 1 to " + std::to_string(Replay::kMaxFrames) +
                      " frame lengths"};
    std::vector<float> times;
    times.reserve(list.size());
    for (const json& t : list) {
        auto seconds = JsonFloat(t);
        // Written as !(x > 0) and not x <= 0 so that NaN is refused too, as any comparison with it
        // is false. The message counts from 1: with four times read, the bad one is frame 5.
        if (!seconds || !(*seconds > 0) || *seconds > Replay::kLongestFrame)
            throw Refusal{"frame " + std::to_string(times.size() + 1) +
                          " should last more than 0 and at most " +
                          std::to_string(Replay::kLongestFrame) + " s, found " + JsonDescribe(t)};
        times.push_back(*seconds);
    }
    return times;
}

// Only what the recorder writes plays back: one action of the recorded kinds, in pixels.
void CheckEvent(const json& e, size_t frames) {
    if (!e.is_object()) throw Refusal{"an event should be an object, found " + JsonDescribe(e)};
    // Frames count from 1 up to the number of frame times, so no event lies beyond the end of the
    // playback. The number is read first because the later messages name it.
    const long long frame = Whole(e, "frame", 1, static_cast<long long>(frames));
    const std::string at = " (event at frame " + std::to_string(frame) + ")";
    int actions = 0;
    for (const char* key : kPositionActions) {
        if (const json* v = JsonMember(e, key)) {
            ++actions;
            if (!JsonPoint(*v)) throw Refusal{"\"" + std::string(key) + "\" should be [x, y]" + at};
        }
    }
    for (const char* key : kTextActions) {
        if (const json* v = JsonMember(e, key)) {
            ++actions;
            auto s = JsonString(*v);
            if (!s || s->size() > 256)
                throw Refusal{"\"" + std::string(key) + "\" should be a short text" + at};
        }
    }
    if (const json* v = JsonMember(e, "resize")) {
        ++actions;
        // Called for the refusal it may throw; the size it returns is not needed here.
        Screen(*v);
    }
    if (actions != 1) throw Refusal{"an event should hold one recorded action" + at};
    // Counts what may be there: the frame, the one action proven just above, and "space" if
    // present. An event with "frame", "down" and "space" has 3 fields against 3 and passes; one
    // more key makes it 4 against 3, which catches unknown names without listing them.
    const size_t fields = 1 + 1 + (JsonMember(e, "space") ? 1 : 0);
    if (e.size() != fields) throw Refusal{"an event holds an unknown field" + at};
    if (const json* space = JsonMember(e, "space"); space && *space != "screen")
        throw Refusal{"\"space\" should be \"screen\"" + at};
}

Replay FromJson(const json& root) {
    if (!root.is_object()) throw Refusal{"should be an object, found " + JsonDescribe(root)};
    // The format is checked ahead of the other fields, so a replay of another format is refused
    // for that and not for some field it happens to lack.
    const long long format = Whole(root, "replay", 1, INT32_MAX);
    if (format != Replay::kFormat)
        throw Refusal{"format " + std::to_string(format) + " is not this build's (" +
                      std::to_string(Replay::kFormat) + ")"};
    Replay r;
    r.build = String(root, "build");
    r.level = String(root, "level");
    if (!IsLevelName(r.level)) throw Refusal{"\"level\" should be Level_<number>"};
    const json& parts = Member(root, "parts");
    if (!parts.is_object()) throw Refusal{"\"parts\" should be an object"};
    for (size_t i = 0; i < r.parts.size(); ++i) r.parts[i] = String(parts, kPartNames[i]);
    std::tie(r.screenWidth, r.screenHeight) = Screen(Member(root, "screen"));
    r.clock = Whole(root, "clock", 0, INT64_MAX);
    // The seed may use all 64 unsigned bits, more than the long long from Whole can hold, so it
    // has a check of its own. The parser stores whole numbers of 0 or more as unsigned; the second
    // test lets in a signed value that is not negative.
    const json& seed = Member(root, "seed");
    if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<long long>() >= 0))
        throw Refusal{"\"seed\" should be a whole number of 0 or more"};
    r.seed = seed.get<uint64_t>();
    r.clocks = Clocks(Member(root, "clocks"));
    auto pointer = JsonPoint(Member(root, "pointer"));
    if (!pointer) throw Refusal{"\"pointer\" should be [x, y]"};
    r.pointer = *pointer;
    const json& shell = Member(root, "shell");
    if (!shell.is_object()) throw Refusal{"\"shell\" should be an object"};
    // Pairing each key with the address of its flag lets both go through the same check.
    for (auto [key, flag] : {std::pair{"levelPreloaded", &r.levelPreloaded},
                             std::pair{"levelUIRemoved", &r.levelUIRemoved}}) {
        auto value = JsonBool(Member(shell, key));
        if (!value) throw Refusal{"\"" + std::string(key) + "\" should be true or false"};
        *flag = *value;
    }
    r.prefs = Prefs(Member(root, "prefs"));
    r.saves = Saves(Member(root, "saves"));
    // Has to come before the events, whose frame numbers are checked against the length of this
    // list.
    r.frameTimes = FrameTimes(Member(root, "frameTimes"));
    const json& events = Member(root, "events");
    if (!events.is_array() || events.size() > kMaxEvents)
        throw Refusal{"\"events\" should be a list of at most " + std::to_string(kMaxEvents) +
                      " events"};
    for (const json& e : events) CheckEvent(e, r.frameTimes.size());
    // Events stay JSON inside the Replay, so code that plays them leans on CheckEvent having seen
    // each one.
    r.events = events;
    const json& result = Member(root, "result");
    if (!result.is_object()) throw Refusal{"\"result\" should be an object"};
    // A score may be negative; tries may not.
    r.result.score = static_cast<int>(Whole(result, "score", INT32_MIN, INT32_MAX));
    r.result.tries = static_cast<int>(Whole(result, "tries", 0, INT32_MAX));
    auto completed = JsonBool(Member(result, "completed"));
    if (!completed) throw Refusal{"\"completed\" should be true or false"};
    r.result.completed = *completed;
    return r;
}
}  // namespace

std::string ReplayText(const Replay& r) {
    // Starts as an empty object because a default JSON value is null: a replay without settings
    // then writes {}, which Prefs accepts, where null would be refused. The same goes for the
    // saves below.
    json prefs = json::object();
    for (const PreferenceEntry& e : r.prefs)
        std::visit([&](const auto& v) { prefs[e.key] = v; }, e.value);
    json saves = json::object();
    for (const auto& [name, bytes] : r.saves) saves[name] = EncodeBase64(bytes);
    const Time& t = r.clocks.time;
    // The library makes a braced list an object when each element is a pair starting with a
    // string, and an array otherwise. So the "screen" entry with 800 and 600 becomes [800, 600],
    // the form Screen reads, while "clocks" becomes an object.
    json root = {
        {"replay", Replay::kFormat},
        {"build", r.build},
        {"level", r.level},
        {"parts", {{"tip", r.parts[0]}, {"handle", r.parts[1]}, {"end", r.parts[2]}}},
        {"screen", {r.screenWidth, r.screenHeight}},
        {"clock", r.clock},
        {"seed", r.seed},
        {"clocks",
         {{"time", t.time},
          {"realtime", t.realtime},
          {"fixedTime", t.fixedTime},
          {"deltaTime", t.deltaTime},
          {"unscaledDeltaTime", t.unscaledDeltaTime},
          {"timeScale", t.timeScale},
          {"physicsAccumulator", r.clocks.physicsAccumulator}}},
        {"pointer", {r.pointer.x, r.pointer.y}},
        {"shell", {{"levelPreloaded", r.levelPreloaded}, {"levelUIRemoved", r.levelUIRemoved}}},
        {"prefs", prefs},
        {"saves", saves},
        {"frameTimes", r.frameTimes},
        {"events", r.events},
        {"result",
         {{"score", r.result.score},
          {"tries", r.result.tries},
          {"completed", r.result.completed}}}};
    // An indent of -1 puts the whole replay on one line. Invalid UTF-8 is replaced, where the
    // default handler would throw.
    return root.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

// `source` only names the replay in messages. On success `error` keeps what it held before, so
// callers should test the result and not the text.
std::optional<Replay> ParseReplay(std::string_view text, const std::string& source,
                                  std::string& error) {
    if (text.size() > Replay::kMaxFileBytes) {
        error = "replay " + source + " is larger than " + std::to_string(Replay::kMaxFileBytes) +
                " bytes";
        return std::nullopt;
    }
    std::string broken;
    auto root = ParseJsonText(text, broken);
    if (!root) {
        error = "replay " + source + ": " + broken;
        return std::nullopt;
    }
    // The checkers refuse with a Refusal, and the JSON library throws its own type; both end as a
    // reason in `error`, so neither reaches the caller.
    try {
        return FromJson(*root);
    } catch (const Refusal& refusal) {
        error = "replay " + source + ": " + refusal.why;
    } catch (const json::exception& e) {
        error = "replay " + source + ": " + e.what();
    }
    return std::nullopt;
}

namespace {
// The file's text, or none with the reason.
std::optional<std::string> ReadText(const std::string& path, const char* what, std::string& error) {
    std::error_code ec;
    // False for a missing file and for a folder alike; the error code is passed so that a failed
    // check does not throw.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = std::string(what) + " " + path + " cannot be read (expected a file)";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > Replay::kMaxFileBytes) {
        error = std::string(what) + " " + path + " is larger than " +
                std::to_string(Replay::kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    // The limit is passed along again because the file may have grown since its size was taken.
    auto bytes = ReadFile(path, Replay::kMaxFileBytes);
    if (!bytes) {
        error = std::string(what) + " " + path + " cannot be read";
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}
}  // namespace

// Both steps put their reason in `error`, so none from either can go straight back to the caller.
std::optional<Replay> ReadReplay(const std::string& path, std::string& error) {
    auto text = ReadText(path, "replay", error);
    if (!text) return std::nullopt;
    return ParseReplay(*text, path, error);
}

// The file is a bare JSON list of seconds, such as [0.016, 0.02], held to the same limits as the
// "frameTimes" of a replay.
std::optional<std::vector<float>> ReadFrameTimes(const std::string& path, std::string& error) {
    auto text = ReadText(path, "frame times", error);
    if (!text) return std::nullopt;
    std::string broken;
    auto list = ParseJsonText(*text, broken);
    if (!list) {
        error = "frame times " + path + ": " + broken;
        return std::nullopt;
    }
    try {
        return FrameTimes(*list);
    } catch (const Refusal& refusal) {
        error = "frame times " + path + ": " + refusal.why;
    }
    return std::nullopt;
}

}  // namespace vh
