/*
 * Turns the command line into a LevelcheckOptions, or into an error text and no options. One pass
 * matches the arguments against the known flags; the value and number helpers pull in the argument
 * that follows, and SetChecks and SetScreens read comma lists straight into the check options. An
 * argument that does not start with a dash is taken as a level. The first bad argument ends the
 * parse, and the choice between named levels and --all is tested once at the end.
 */
#include "tools/levelcheck/levelcheck_options.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace vh {
namespace {
// Empty pieces are dropped: "rest,,stars," gives rest and stars, and an empty text gives no parts.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Accepts whole numbers from 1 to the largest int. "12" passes; "12x" stops short of the end, "0"
// is not above 0, and a number too big for int comes back with an error code.
bool Whole(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

bool SetChecks(const std::string& list, CheckOptions& checks, std::string& error) {
    // A given list replaces the defaults instead of adding to them, so "rest" alone turns the
    // other three off.
    checks.rest = checks.catching = checks.stars = checks.framing = false;
    for (const std::string& name : Split(list)) {
        if (name == "rest")
            checks.rest = true;
        else if (name == "catch")
            checks.catching = true;
        else if (name == "stars")
            checks.stars = true;
        else if (name == "framing")
            checks.framing = true;
        else {
            error = "--checks: unknown check \"" + name + "\" (rest, catch, stars, framing)";
            return false;
        }
    }
    return true;
}

bool SetScreens(const std::string& list, CheckOptions& checks, std::string& error) {
    checks.screens.clear();
    for (const std::string& name : Split(list)) {
        const auto& known = CheckedScreens();
        auto it = std::find_if(known.begin(), known.end(),
                               [&](const ScreenShape& s) { return s.name == name; });
        if (it == known.end()) {
            error = "--screens: unknown screen \"" + name + "\" (16:9, 19.5:9, 4:3)";
            return false;
        }
        checks.screens.push_back(*it);
    }
    return true;
}

// "2" is short for "Level_2".
std::string SceneName(const std::string& level) {
    int n = 0;
    // The digits are kept as typed, so "02" becomes "Level_02"; "Level_2" is not a number and
    // passes through.
    return Whole(level, n) ? "Level_" + level : level;
}
}  // namespace

const char* LevelcheckUsage() {
    return "usage: vornhold_levelcheck [--assets DIR] [--checks rest,catch,stars,framing]\n"
           "                           [--screens 16:9,19.5:9,4:3] [--search]\n"
           "                           [--parts best|default|TIP,HANDLE,END] [--max-tries N]\n"
           "                           [--thumbnails DIR] [--json FILE|-] [--jobs N]\n"
           "                           (--all | LEVEL...)\n";
}

std::optional<LevelcheckOptions> ParseLevelcheckOptions(const std::vector<std::string>& args,
                                                        std::string& error) {
    LevelcheckOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        // Moves i on to the value, so the loop does not read it again as an argument. The value is
        // taken whatever it starts with, which lets "--json -" through.
        auto value = [&] {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        auto number = [&](int& out) {
            if (!value()) return false;
            if (Whole(v, out)) return true;
            error = a + " needs a whole number above 0, got \"" + v + "\"";
            return false;
        };
        bool good = true;
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--all")
            o.all = true;
        else if (a == "--search")
            o.checks.deepSearch = true;
        else if (a == "--assets")
            good = value() && !(o.assets = v).empty();
        else if (a == "--checks")
            good = value() && SetChecks(v, o.checks, error);
        else if (a == "--screens")
            good = value() && SetScreens(v, o.checks, error);
        else if (a == "--parts")
            good = value() && !(o.checks.parts = v).empty();
        else if (a == "--max-tries")
            good = number(o.checks.deep.maxTries);
        else if (a == "--thumbnails")
            good = value() && !(o.thumbnails = v).empty();
        else if (a == "--json")
            good = value() && !(o.json = v).empty();
        else if (a == "--jobs")
            good = number(o.checks.jobs);
        else if (!a.empty() && a[0] == '-') {
            error = "unknown argument \"" + a + "\"";
            good = false;
        } else
            o.levels.push_back(SceneName(a));
        if (!good) {
            // An empty value, as in --json "", fails without a message of its own and gets this
            // one; the test relies on error being empty when the parse begins.
            if (error.empty()) error = a + " needs a value";
            return std::nullopt;
        }
    }
    // Both sides are equal in the two bad cases: --all together with levels (true, true) and
    // neither of them (false, false). --help skips the test.
    if (!o.help && o.all == !o.levels.empty()) {
        error = "name the levels to check, or --all";
        return std::nullopt;
    }
    return o;
}

}  // namespace vh
