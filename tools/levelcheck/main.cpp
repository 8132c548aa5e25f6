// Plays levels headless through the game's own code and reports whether they are fair:
// see levelcheck_options.hpp for the command line and the README's Tools section.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "tools/levelcheck/build_levels.hpp"
#include "tools/levelcheck/level_session.hpp"
#include "tools/levelcheck/levelcheck_options.hpp"
#include "tools/levelcheck/process_copies.hpp"
#include "tools/levelcheck/report_output.hpp"

namespace {
using nlohmann::json;

// Real time one level's copy may take, in seconds: one hour. A copy that runs longer is reported
// as failed and the other levels go on.
constexpr int kLevelSecondsLimit = 3600;

// One level's report as JSON and as text.
json Check(vh::LevelSession& session, const std::string& level, vh::CheckOptions checks,
           const std::string& thumbnails) {
    // checks is a by-value copy, so this level's thumbnail path stays out of the other levels'
    // options.
    if (!thumbnails.empty())
        checks.thumbnail = (std::filesystem::path(thumbnails) / (level + ".png")).string();
    vh::LevelReport report = vh::CheckLevel(session, level, checks);
    // Both forms are made inside the copy, because the string it sends back is what reaches the
    // parent; main takes the pair apart again.
    return {{"report", vh::ReportJson(report)}, {"text", vh::ReportText(report)}};
}

bool WriteJson(const std::string& file, const json& reports) {
    const std::string text = reports.dump(2) + "\n";
    if (file == "-") {
        std::cout << text;
        return true;
    }
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (out) return true;
    std::cerr << "vornhold_levelcheck: cannot write " << file << "\n";
    return false;
}
}  // namespace

// Exit status: 0 when the levels pass or help was asked for, 1 when a level fails, none are found
// or the JSON cannot be written, 2 for a bad command line.
int main(int argc, char** argv) {
    std::string error;
    auto options = vh::ParseLevelcheckOptions({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "vornhold_levelcheck: " << error << "\n" << vh::LevelcheckUsage();
        return 2;
    }
    if (options->help) {
        std::cout << vh::LevelcheckUsage();
        return 0;
    }
    vh::Log::SetEcho(false);
    // Built once, before the copies are made: each level's copy starts from this same session, and
    // what one level does to it in memory cannot reach the next.
    vh::LevelSession session(options->assets.empty() ? VORNHOLD_ASSETS_DIR : options->assets);
    std::vector<std::string> levels = options->all ? vh::LevelsInBuild() : options->levels;
    if (levels.empty()) {
        std::cerr << "vornhold_levelcheck: no levels to check\n";
        for (const vh::LogLine& line : vh::Log::Lines())
            if (line.level == vh::LogLevel::Warning) std::cerr << "  " << line.text << "\n";
        return 1;
    }
    if (!options->thumbnails.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options->thumbnails, ec);
    }

    // One level runs its throws side by side; several levels run side by side instead.
    vh::CheckOptions checks = options->checks;
    // With --jobs 8 and three levels, up to 8 copies are allowed here and each level's own checks
    // get 1; with a single level there is 1 copy and its checks keep the 8.
    const int levelJobs = levels.size() > 1 ? checks.jobs : 1;
    if (levels.size() > 1) checks.jobs = 1;
    std::vector<vh::CopyResult> copies = vh::RunInCopies(
        levels.size(),
        [&](size_t i) { return Check(session, levels[i], checks, options->thumbnails).dump(); },
        levelJobs, kLevelSecondsLimit);

    // With the JSON on standard output the text goes to standard error.
    std::ostream& text = options->json == "-" ? std::cerr : std::cout;
    bool allOk = true;
    json reports = json::array();
    for (size_t i = 0; i < levels.size(); ++i) {
        // Parsing without exceptions gives a discarded value on bad text, and a failed copy gives
        // null; neither is an object, so both land in the failure branch.
        json j = copies[i].ok ? json::parse(copies[i].output, nullptr, false) : json();
        if (!j.is_object()) {
            text << levels[i] << ": FAIL (its check " << copies[i].error << ")\n";
            reports.push_back({{"level", levels[i]}, {"ok", false}, {"error", copies[i].error}});
            allOk = false;
            continue;
        }
        text << j["text"].get<std::string>();
        reports.push_back(j["report"]);
        allOk = allOk && j["report"]["ok"].get<bool>();
    }
    if (!options->json.empty() && !WriteJson(options->json, reports)) return 1;
    return allOk ? 0 : 1;
}
