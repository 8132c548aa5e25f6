/*
 * Builds a Song from JSON. LoadSong opens and parses the file; ParseSong reads the tempo, metre
 * and instruments, and only then lets a SectionReader build the sections, because these check
 * names and bar lengths against the song so far. Helper functions turn note, chord, pattern and
 * drum text into lists, and within a section an instrument ends up with a line or a pattern, not
 * both. Problems found in the description are reported as SongError, and JSON library exceptions
 * are converted to it.
 */
#include "song.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace compose {
namespace {

// Lengths such as 1/3 have no exact binary form, so sums are compared with this slack, in beats.
constexpr double kBeatTolerance = 1e-6;
// Counted from 0, so this is General MIDI's percussion channel 10.
constexpr int kDrumChannel = 9;

const std::map<std::string, int>& DrumNotes() {
    static const std::map<std::string, int> kNotes = {
        {"kick", 36},       {"snare", 38},  {"clap", 39},    {"hat", 42},   {"openhat", 46},
        {"tomlow", 45},     {"tommid", 47}, {"tomhigh", 50}, {"crash", 49}, {"ride", 51},
        {"tambourine", 54}, {"shaker", 70}, {"timpani", 41},
    };
    return kNotes;
}

// Only a missing key gives the fallback; a value of the wrong type throws a JSON exception, which
// ParseSong turns into a SongError.
template <typename T>
T Read(const nlohmann::json& object, const char* key, T fallback) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : found->get<T>();
}

int ReadMidiValue(const nlohmann::json& object, const char* key, int fallback) {
    const int value = Read(object, key, fallback);
    if (value < 0 || value > 127) throw SongError(std::string(key) + " must lie in 0..127");
    return value;
}

// nlohmann::json keeps object keys sorted, so melodic channels follow the instruments' names, not
// their order in the file.
std::vector<Instrument> ParseInstruments(const nlohmann::json& list) {
    std::vector<Instrument> instruments;
    int nextChannel = 0;
    for (const auto& [name, entry] : list.items()) {
        Instrument instrument;
        instrument.name = name;
        instrument.kit = Read(entry, "kit", false);
        instrument.program = ReadMidiValue(entry, "program", 0);
        instrument.volume = ReadMidiValue(entry, "volume", instrument.volume);
        instrument.pan = ReadMidiValue(entry, "pan", instrument.pan);
        instrument.reverb = ReadMidiValue(entry, "reverb", instrument.reverb);
        instrument.velocity = ReadMidiValue(entry, "velocity", instrument.velocity);
        instrument.octave = Read(entry, "octave", instrument.octave);
        instrument.gate = Read(entry, "gate", instrument.gate);
        if (instrument.gate <= 0 || instrument.gate > 1) throw SongError(name + ": gate in (0, 1]");
        if (instrument.kit) {
            instrument.channel = kDrumChannel;
        } else {
            // Melodic parts skip the drum channel: the tenth gets 10, the fifteenth 15, and a
            // sixteenth is refused. Kits all share channel 9.
            if (nextChannel == kDrumChannel) ++nextChannel;
            if (nextChannel > 15) throw SongError("more than 15 melodic instruments");
            instrument.channel = nextChannel++;
        }
        instruments.push_back(instrument);
    }
    if (instruments.empty()) throw SongError("a song needs instruments");
    return instruments;
}

// "D A | Bm" gives two bars, the first holding two chords. Blank bars are dropped, so each stored
// bar has a chord, which ChordAt relies on.
std::vector<std::vector<Chord>> ParseChordBars(const std::string& text) {
    std::vector<std::vector<Chord>> bars;
    for (const auto& bar : Split(text, "|")) {
        std::vector<Chord> chords;
        for (const auto& symbol : Split(bar, " \t\n")) chords.push_back(ParseChord(symbol));
        if (!chords.empty()) bars.push_back(std::move(chords));
    }
    return bars;
}

// "d5:1 r:0.5 f#5:1/2 | ..." -- bar lines are only for the reader.
std::vector<Note> ParseLine(const std::string& text) {
    std::vector<Note> notes;
    for (const auto& token : Split(text, " \t\n|")) {
        const auto colon = token.find(':');
        if (colon == std::string::npos) throw SongError("note without length: '" + token + "'");
        const std::string pitch = token.substr(0, colon);
        // A rest is stored as -1, which ParsePitch cannot return.
        notes.push_back(
            {pitch == "r" ? -1 : ParsePitch(pitch), ParseBeats(token.substr(colon + 1))});
    }
    return notes;
}

double SumBeats(const auto& items) {
    double total = 0;
    for (const auto& item : items) total += item.beats;
    return total;
}

// Each bar must fill the metre because AddPattern starts every bar afresh at its bar line; with
// four beats, "1:2 5:1 8:1" fits.
std::vector<std::vector<Step>> ParsePattern(const std::string& text, int beatsPerBar) {
    // Must match StepPitches, where a tone it does not recognise falls through to "12".
    static const std::set<std::string> kTones = {"1", "3", "5", "7", "8", "10", "12", "c", "r"};
    std::vector<std::vector<Step>> bars;
    for (const auto& bar : Split(text, "|")) {
        std::vector<Step> steps;
        for (const auto& token : Split(bar, " \t\n")) {
            const auto colon = token.find(':');
            // Without a colon this is the whole token; the check below then rejects it before a
            // length is read.
            const std::string tone = token.substr(0, colon);
            if (colon == std::string::npos || !kTones.contains(tone)) {
                throw SongError("bad pattern step '" + token + "'");
            }
            steps.push_back({tone, ParseBeats(token.substr(colon + 1))});
        }
        if (std::abs(SumBeats(steps) - beatsPerBar) > kBeatTolerance) {
            throw SongError("pattern bar '" + bar + "' does not fill " +
                            std::to_string(beatsPerBar) + " beats");
        }
        bars.push_back(std::move(steps));
    }
    if (bars.empty()) throw SongError("empty pattern");
    return bars;
}

// Blanks separate bars just as | does, so "x-x- x-x-" is two bars. The number of characters per
// bar is free, since AddDrums spreads them over the bar.
std::vector<std::string> ParseDrumBars(const std::string& name, const std::string& text) {
    auto bars = Split(text, "| \t\n");
    if (bars.empty()) throw SongError("empty drum part '" + name + "'");
    for (const auto& bar : bars) {
        // The dot and the dash are both silent steps: DrumVelocity gives 0 for them.
        if (bar.find_first_not_of("Xxo.-") != std::string::npos) {
            throw SongError("drum steps use X x o . only: '" + bar + "'");
        }
    }
    return bars;
}

// Returns a reference into the given list, so the list must not change while the result is in use.
const Instrument& FindInstrument(const std::vector<Instrument>& instruments,
                                 const std::string& name) {
    for (const auto& instrument : instruments) {
        if (instrument.name == name) return instrument;
    }
    throw SongError("unknown instrument '" + name + "'");
}

// "@flute" or "@flute-12": another instrument's line in the same section, transposed.
std::vector<Note> CopyLine(const Section& section, const std::string& reference) {
    // The search starts after the @. In "@flute-12" the sign is at 6, so the name is the 5
    // characters from 1 and the shift is -12.
    const auto sign = reference.find_first_of("+-", 1);
    const std::string source = reference.substr(1, sign == std::string::npos ? sign : sign - 1);
    // std::stoi throws a kind of std::logic_error when no number follows the sign; ReadLines
    // catches it.
    const int shift = sign == std::string::npos ? 0 : std::stoi(reference.substr(sign));
    const auto line = section.lines.find(source);
    if (line == section.lines.end()) throw SongError("no line to copy in '" + reference + "'");
    std::vector<Note> notes = line->second;
    for (auto& note : notes) {
        // Rests stay -1; shifting them would turn them into notes or range errors.
        if (note.pitch < 0) continue;
        note.pitch += shift;
        if (note.pitch < 0 || note.pitch > 127) throw SongError("'" + reference + "' leaves MIDI");
    }
    return notes;
}

// Sections are read on demand so that one may start "from" another, in any order.
class SectionReader {
  public:
    // Keeps references only: both arguments must outlive the reader, and the song needs its
    // instruments and beatsPerBar set before the first Get.
    SectionReader(const nlohmann::json& sections, const Song& song)
        : sections_(sections), song_(song) {}

    // Returns a finished section or parses it now. Parse calls back here for "from", so reading_
    // holds the names still in progress: if A starts from B and B from A, the second request for A
    // throws instead of recursing forever.
    const Section& Get(const std::string& name) {
        if (const auto done = read_.find(name); done != read_.end()) return done->second;
        if (!sections_.contains(name)) throw SongError("unknown section " + name);
        if (!reading_.insert(name).second)
            throw SongError("section " + name + " starts from itself");
        Section section = Parse(name, sections_.at(name));
        reading_.erase(name);
        // References handed out earlier stay valid, as std::map does not move its elements.
        return read_[name] = std::move(section);
    }

  private:
    Section Parse(const std::string& name, const nlohmann::json& entry) {
        Section section;
        // Works on a copy of the base, so the overrides below leave the base section as it was.
        if (entry.contains("from")) section = Get(entry.at("from").get<std::string>());
        if (entry.contains("chords")) {
            section.chordBars = ParseChordBars(entry.at("chords").get<std::string>());
            // New chords reset the length, even an inherited one, to the number of chord bars; an
            // explicit "bars" then wins. Four chord bars with "bars" at 8 are played twice.
            section.bars = static_cast<int>(section.chordBars.size());
        }
        if (section.chordBars.empty()) throw SongError("section " + name + " has no chords");
        section.bars = Read(entry, "bars", section.bars);
        if (section.bars <= 0) throw SongError("section " + name + " needs bars");
        ReadLines(name, entry, section);
        const nlohmann::json patterns = Read(entry, "patterns", nlohmann::json::object());
        for (const auto& [instrument, text] : patterns.items()) {
            // Called only for its exception on an unknown name.
            FindInstrument(song_.instruments, instrument);
            // Arrange prefers a line to a pattern, so a line left here would hide the new pattern.
            section.lines.erase(instrument);
            section.patterns[instrument] = ParsePattern(text.get<std::string>(), song_.beatsPerBar);
        }
        // Muting wins over everything else the section says about that instrument.
        for (const auto& instrument : Read(entry, "mute", std::vector<std::string>{})) {
            section.lines.erase(instrument);
            section.patterns.erase(instrument);
        }
        const nlohmann::json drums = Read(entry, "drums", nlohmann::json::object());
        for (const auto& [drum, text] : drums.items()) {
            const auto note = DrumNotes().find(drum);
            if (note == DrumNotes().end()) throw SongError("unknown drum '" + drum + "'");
            const std::string steps = text.get<std::string>();
            // An empty text removes a drum inherited from the base section.
            if (steps.empty())
                section.drums.erase(note->second);
            else
                section.drums[note->second] = ParseDrumBars(drum, steps);
        }
        const bool hasKit =
            std::any_of(song_.instruments.begin(), song_.instruments.end(),
                        [](const Instrument& instrument) { return instrument.kit; });
        // Arrange writes drums only for kits, so without one they would vanish silently.
        if (!section.drums.empty() && !hasKit) {
            throw SongError("section " + name + " has drums but the song has no kit");
        }
        // Runs last, when inherited, replaced and muted lines are settled and the bar count is
        // final.
        CheckLineLengths(name, section);
        return section;
    }

    // Works in two passes, written lines first and @ copies second, so that a copy may name an
    // instrument listed after it. Copies are resolved one by one, so copying a copy needs its
    // source resolved earlier.
    void ReadLines(const std::string& name, const nlohmann::json& entry, Section& section) {
        std::vector<std::pair<std::string, std::string>> copies;
        const nlohmann::json lines = Read(entry, "lines", nlohmann::json::object());
        for (const auto& [instrument, value] : lines.items()) {
            if (FindInstrument(song_.instruments, instrument).kit) {
                throw SongError(instrument + " is a drum kit and takes drums, not lines");
            }
            const std::string text = value.get<std::string>();
            // A new line replaces an inherited pattern, whether the line is written out or copied.
            section.patterns.erase(instrument);
            if (text.starts_with('@'))
                copies.emplace_back(instrument, text);
            else
                section.lines[instrument] = ParseLine(text);
        }
        for (const auto& [instrument, reference] : copies) {
            try {
                section.lines[instrument] = CopyLine(section, reference);
            } catch (const std::logic_error&) {
                // Reached when std::stoi rejects the shift; SongError is a runtime_error, so it
                // passes through with its own message.
                throw SongError("bad line reference '" + reference + "' in section " + name);
            }
        }
    }

    // Lines are not repeated as patterns are, so each must last the whole section: 4 bars of 4
    // beats need 16 beats.
    void CheckLineLengths(const std::string& name, const Section& section) const {
        const double sectionBeats = section.bars * song_.beatsPerBar;
        for (const auto& [instrument, notes] : section.lines) {
            if (std::abs(SumBeats(notes) - sectionBeats) > kBeatTolerance) {
                throw SongError("line of " + instrument + " in section " + name + " lasts " +
                                std::to_string(SumBeats(notes)) + " beats, the section " +
                                std::to_string(sectionBeats));
            }
        }
    }

    const nlohmann::json& sections_;
    const Song& song_;
    std::map<std::string, Section> read_;
    std::set<std::string> reading_;
};

}  // namespace

double Song::TotalBeats() const {
    double beats = 0;
    // A section counts once for each appearance in the form.
    for (const auto& name : form) beats += sections.at(name).bars * beatsPerBar;
    return beats;
}

Song ParseSong(const nlohmann::json& description) {
    try {
        Song song;
        song.tempo = description.at("tempo").get<double>();
        if (song.tempo <= 0) throw SongError("tempo must be positive");
        song.beatsPerBar = Read(description, "beatsPerBar", song.beatsPerBar);
        song.beatUnit = Read(description, "beatUnit", song.beatUnit);
        if (song.beatsPerBar <= 0) throw SongError("beatsPerBar must be positive");
        if (song.beatUnit != 4 && song.beatUnit != 8) throw SongError("beatUnit is 4 or 8");
        song.instruments = ParseInstruments(description.at("instruments"));
        SectionReader reader(description.at("sections"), song);
        for (const auto& [name, entry] : description.at("sections").items()) {
            // Reads sections the form does not use as well, so mistakes in them are reported too.
            song.sections[name] = reader.Get(name);
        }
        song.form = description.at("form").get<std::vector<std::string>>();
        if (song.form.empty()) throw SongError("the form is empty");
        // Arrange and TotalBeats look sections up with at(), which would throw std::out_of_range
        // on a bad name, so names are checked here.
        for (const auto& name : song.form) {
            if (!song.sections.contains(name))
                throw SongError("form names unknown section " + name);
        }
        return song;
    } catch (const nlohmann::json::exception& error) {
        throw SongError(std::string("song description: ") + error.what());
    }
}

Song LoadSong(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw SongError("cannot open " + file.string());
    try {
        return ParseSong(nlohmann::json::parse(in));
    } catch (const nlohmann::json::parse_error& error) {
        // ParseSong converts the JSON exceptions raised inside it, so this handles syntax errors
        // and adds the file name.
        throw SongError(file.string() + ": " + error.what());
    }
}

}  // namespace compose
