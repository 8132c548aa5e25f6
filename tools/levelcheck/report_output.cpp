/*
 * Turns a LevelReport into two forms, a JSON object and indented text. ReportJson and ReportText
 * read the same report and take its optional parts one by one, so a check that did not run leaves
 * out its section. The small helpers above them format a single part or number. The checks' ok
 * flags are passed on as they come, while the thumbnail's follows from its error text being empty.
 */
#include "tools/levelcheck/report_output.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "tools/levelcheck/result_json.hpp"

namespace vh {
namespace {
using nlohmann::json;

// The text lists the first misses; the JSON has them all.
constexpr size_t kMissesShown = 8;

// Text with a fixed number of decimals, cut to the 31 characters that fit: Fixed(3.14159) gives
// "3.14", and with 3 decimals "3.142".
std::string Fixed(double v, int decimals = 2) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// Seconds in the JSON, to the hundredth.
double Hundredths(double v) {
    // 12.346 becomes 1234.6, rounds to 1235 and comes back as 12.35.
    return std::round(v * 100) / 100;
}

const char* Verdict(bool ok) {
    // "ok" is padded to the four characters of "FAIL", so that what follows lines up.
    return ok ? "ok  " : "FAIL";
}

json RestJson(const RestReport& r) {
    return {{"ok", r.ok}, {"introSeconds", Hundredths(r.introSeconds)}, {"changes", r.changes}};
}

json CatchJson(const CatchReport& r) {
    json misses = json::array();
    for (const CatchMiss& m : r.misses) {
        // Starts as the drag's own JSON and gains keys; the result is added just for a drag that
        // threw a spear, as there is no flight to describe otherwise.
        json miss = m.t;
        miss["why"] = m.why;
        if (m.result.thrown) miss["result"] = m.result;
        misses.push_back(miss);
    }
    json j = {{"ok", r.ok},
              {"throws", r.throws},
              {"thrown", r.thrown},
              {"rested", r.rested},
              {"slowestSeconds", Hundredths(r.slowestSeconds)},
              {"misses", misses}};
    if (!r.error.empty()) j["error"] = r.error;
    return j;
}

json StarsJson(const StarReport& r) {
    return {{"ok", r.ok},
            {"thresholds", {r.star1, r.star2, r.star3}},
            {"fewestTries", r.fewestTries},
            {"problems", r.problems}};
}

json FramingJson(const FramingReport& r) {
    json screens = json::array();
    for (const ShapeFraming& s : r.screens)
        screens.push_back({{"screen", s.screen}, {"ok", s.ok}, {"outOfView", s.outOfView}});
    return {{"ok", r.ok}, {"screens", screens}};
}

std::string ThrowsText(const Solution& s) {
    std::string text;
    for (size_t i = 0; i < s.throws.size(); ++i) {
        const Throw& t = s.throws[i];
        // Offsets get three decimals, and a wait appears when it is not 0: "[1.500, -0.250],
        // [2.000, 0.000] after 30 frames".
        text += (i ? ", " : "") + std::string("[") + Fixed(t.offset.x, 3) + ", " +
                Fixed(t.offset.y, 3) + "]";
        if (t.wait) text += " after " + std::to_string(t.wait) + " frames";
    }
    return text;
}

std::string SolutionText(const Solution& s) {
    // A search without a solution still tells how many throws it tried, next to the reason.
    if (!s.found) return "none (" + s.why + "), " + std::to_string(s.trialsRun) + " throws tried";
    return std::to_string(s.tries) + " tries: " + ThrowsText(s) + " (" +
           std::to_string(s.trialsRun) + " throws tried)";
}

void Lines(std::ostringstream& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) out << "        " << line << "\n";
}
}  // namespace

json ReportJson(const LevelReport& r) {
    json j = {{"level", r.scene},
              {"levelNumber", r.levelNumber},
              {"ok", r.ok()},
              {"seconds", Hundredths(r.seconds)}};
    if (!r.loadError.empty()) j["loadError"] = r.loadError;
    if (!r.loadWarnings.empty()) j["loadWarnings"] = r.loadWarnings;
    if (r.rest) j["rest"] = RestJson(*r.rest);
    if (r.catching) j["catch"] = CatchJson(*r.catching);
    if (r.stars) j["stars"] = StarsJson(*r.stars);
    // Has to come after the stars are set: assigning j["stars"] later would replace the object and
    // lose the search.
    if (r.quickSearch) j["stars"]["search"] = *r.quickSearch;
    if (r.framing) j["framing"] = FramingJson(*r.framing);
    if (r.defaultSpear) j["search"]["default"] = *r.defaultSpear;
    if (r.otherSpear) {
        // The whole solution is assigned first, then choice and parts join the same object; in the
        // other order the assignment would wipe them.
        j["search"]["other"] = *r.otherSpear;
        j["search"]["other"]["choice"] = r.otherChoice;
        j["search"]["other"]["parts"] = Describe(r.otherParts);
    }
    if (!r.otherPartsError.empty()) j["search"]["otherError"] = r.otherPartsError;
    if (!r.thumbnail.empty()) {
        j["thumbnail"] = {{"file", r.thumbnail}, {"ok", r.thumbnailError.empty()}};
        if (!r.thumbnailError.empty()) j["thumbnail"]["error"] = r.thumbnailError;
    }
    return j;
}

std::string ReportText(const LevelReport& r) {
    std::ostringstream out;
    out << r.scene << ": " << (r.ok() ? "ok" : "FAIL") << " (" << Fixed(r.seconds) << " s)\n";
    if (!r.loadError.empty()) out << "  FAIL load: " << r.loadError << "\n";
    if (!r.loadWarnings.empty()) {
        // Warnings during the load are printed as a failure of their own, with no load error
        // needed.
        out << "  FAIL load: " << r.loadWarnings.size() << " warnings\n";
        Lines(out, r.loadWarnings);
    }
    if (r.rest) {
        out << "  " << Verdict(r.rest->ok) << " rest: intro " << Fixed(r.rest->introSeconds)
            << " s, " << r.rest->changes.size() << " changes\n";
        Lines(out, r.rest->changes);
    }
    if (const auto& c = r.catching) {
        // Drags and spears are counted apart, since a drag need not throw one: rested is measured
        // against thrown, and the drags stand in brackets.
        out << "  " << Verdict(c->ok) << " catch: " << c->rested << " of " << c->thrown
            << " thrown spears rested (" << c->throws << " drags), slowest "
            << Fixed(c->slowestSeconds) << " s\n";
        if (!c->error.empty()) out << "        " << c->error << "\n";
        // With 11 misses, 8 are listed and the line after them says "and 3 more".
        const size_t shown = std::min(c->misses.size(), kMissesShown);
        for (size_t i = 0; i < shown; ++i) {
            const CatchMiss& m = c->misses[i];
            out << "        drag [" << Fixed(m.t.offset.x, 3) << ", " << Fixed(m.t.offset.y, 3)
                << "]: " << m.why;
            // A drag that threw nothing has no end point to print.
            if (m.result.thrown)
                out << " at (" << Fixed(m.result.end.x) << ", " << Fixed(m.result.end.y) << ")";
            out << "\n";
        }
        if (c->misses.size() > shown)
            out << "        ... and " << c->misses.size() - shown << " more (all in the JSON)\n";
    }
    if (const auto& s = r.stars) {
        out << "  " << Verdict(s->ok) << " stars: thresholds " << s->star1 << "/" << s->star2 << "/"
            << s->star3 << ", fewest tries found " << s->fewestTries << "\n";
        Lines(out, s->problems);
        // The quick search is printed inside the stars section, so the text shows it only when
        // there is a stars report.
        if (r.quickSearch) out << "        search: " << SolutionText(*r.quickSearch) << "\n";
    }
    if (const auto& f = r.framing) {
        for (const ShapeFraming& s : f->screens) {
            // Each screen shape gets a verdict line of its own; the overall framing flag appears
            // in the JSON alone.
            out << "  " << Verdict(s.ok) << " framing " << s.screen << "\n";
            Lines(out, s.outOfView);
        }
    }
    if (r.defaultSpear) out << "  search, default spear: " << SolutionText(*r.defaultSpear) << "\n";
    if (r.otherSpear)
        out << "  search, " << r.otherChoice << " parts (" << Describe(r.otherParts)
            << "): " << SolutionText(*r.otherSpear) << "\n";
    if (!r.otherPartsError.empty()) out << "  search: " << r.otherPartsError << "\n";
    if (!r.thumbnail.empty())
        out << "  " << Verdict(r.thumbnailError.empty()) << " thumbnail " << r.thumbnail
            << (r.thumbnailError.empty() ? "" : ": " + r.thumbnailError) << "\n";
    return out.str();
}

}  // namespace vh
