#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "music_theory.hpp"

namespace compose {

struct Instrument {
    std::string name;
    int program = 0;     // General MIDI program, 0-based (73 = flute)
    int channel = 0;     // assigned in order; the drum kit always gets channel 9
    int volume = 100;    // channel volume, 0..127
    int pan = 64;        // 0 left .. 127 right
    int reverb = 40;     // reverb send, 0..127
    int octave = 4;      // chords and patterns are voiced upwards from C of this octave
    int velocity = 90;   // base loudness of its notes
    double gate = 0.92;  // share of each written length that actually sounds
    bool kit = false;    // General MIDI percussion
};

// One melody note; pitch -1 is a rest.
struct Note {
    int pitch = -1;
    double beats = 1;
};

// One step of a chord-following pattern: tone is a chord degree ("1", "3", "5", "7", "8",
// "10", "12"), "c" for the whole chord or "r" for a rest.
struct Step {
    std::string tone;
    double beats = 1;
};

struct Section {
    int bars = 0;
    std::vector<std::vector<Chord>> chordBars;  // chords of each bar, splitting it evenly
    std::map<std::string, std::vector<Note>> lines;
    std::map<std::string, std::vector<std::vector<Step>>> patterns;  // bar patterns, cycled
    std::map<int, std::vector<std::string>> drums;  // drum note -> bar step strings, cycled
};

struct Song {
    double tempo = 120;  // beats per minute
    int beatsPerBar = 4;
    int beatUnit = 4;  // 4: the beat is a quarter note; 8: an eighth (for 6/8 jigs)
    std::vector<Instrument> instruments;
    std::map<std::string, Section> sections;
    std::vector<std::string> form;  // section names in playing order

    double TotalBeats() const;
    double Seconds() const { return TotalBeats() * 60.0 / tempo; }
};

// Reads and checks a song description; throws SongError naming what is wrong.
Song ParseSong(const nlohmann::json& description);
Song LoadSong(const std::filesystem::path& file);

}  // namespace compose
