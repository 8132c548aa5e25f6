/*
 * Turns the command-line words into a RunOptions in one pass from left to right, and holds the
 * usage text. An option with a value also consumes the word after it, through the local `value`
 * helper. The first word that is unknown, or whose value is missing or malformed, ends the parse
 * with a message in `error`. File, folder and scene names are taken as given, without a look at
 * the disk.
 */
#include "game/app/run_options.hpp"

#include <charconv>

namespace vh {

const char* RunOptionsUsage() {
    return "usage: vornhold [--headless] [--data-dir DIR] [--assets DIR] [--scene NAME]\n"
           "                [--frames N] [--input FILE] [--dump FILE|-] [--screenshot FILE]\n"
           "                [--clock YYYY-MM-DDTHH:MM[:SS] | +N(d|h|m|s) | -N(d|h|m|s)]\n"
           "                [--replay FILE] [--frame-times FILE]\n";
}

std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args,
                                          std::string& error) {
    RunOptions o;
    // A repeated option overwrites the earlier one: --frames 5 --frames 9 leaves 9.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances the loop's own `i`, so the value is not read again as an option. The next word
        // is taken whatever it looks like: --scene --headless sets the scene to "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on, so a bad word later in the line still fails it.
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--input") {
            if (!value(o.inputFile)) return std::nullopt;
        } else if (a == "--dump") {
            if (!value(o.dumpFile)) return std::nullopt;
        } else if (a == "--replay") {
            if (!value(o.replayFile)) return std::nullopt;
        } else if (a == "--frame-times") {
            if (!value(o.frameTimesFile)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshotFile)) return std::nullopt;
        } else if (a == "--clock") {
            std::string text;
            if (!value(text)) return std::nullopt;
            o.clock = Clock::ParseSetting(text);
            if (!o.clock) {
                error =
                    "--clock needs a local time such as 2024-05-01T09:00 or a shift such "
                    "as +30h, got \"" +
                    text + "\"";
                return std::nullopt;
            }
        } else if (a == "--frames") {
            std::string n;
            if (!value(n)) return std::nullopt;
            // from_chars stops at the first character that does not fit, so "12x" is caught by
            // `end`, and an empty or overflowing number by `ec`. 0 is accepted, but -1, the
            // default for no limit, is refused when typed.
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), o.frames);
            if (ec != std::errc() || end != n.data() + n.size() || o.frames < 0) {
                error = "--frames needs a whole number of frames, got \"" + n + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace vh
