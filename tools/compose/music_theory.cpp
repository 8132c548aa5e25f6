/*
 * Turns the small text notations of a song description into numbers: pitches, chords and lengths.
 * The note readers take a string_view by reference and consume what they recognise, so each caller
 * decides what may follow; the whole text travels along only for error messages. Text that does
 * not fit the notation ends in a SongError instead of a default value.
 */
#include "music_theory.hpp"

#include <cctype>
#include <charconv>
#include <map>

namespace compose {
namespace {

// Reads a note letter with optional accidentals from the front of text and advances past them.
// The result is in semitones above the letter's octave C, so "Cb" is -1 and "B#" is 12.
int ReadPitchOffset(std::string_view& text, std::string_view whole) {
    static const std::map<char, int> kLetters = {{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5},
                                                 {'g', 7}, {'a', 9}, {'b', 11}};
    if (text.empty()) throw SongError("empty note in '" + std::string(whole) + "'");
    auto letter = kLetters.find(static_cast<char>(std::tolower(text.front())));
    if (letter == kLetters.end())
        throw SongError("bad note letter in '" + std::string(whole) + "'");
    int pitchClass = letter->second;
    text.remove_prefix(1);
    // Accidentals add up, and the note letter is already consumed, so in "bb" only the second b is
    // a flat.
    while (!text.empty() && (text.front() == '#' || text.front() == 'b')) {
        pitchClass += text.front() == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return pitchClass;
}

// Wraps into 0..11, so Cb (-1) becomes 11 and B# (12) becomes 0.
int ReadPitchClass(std::string_view& text, std::string_view whole) {
    return (ReadPitchOffset(text, whole) % 12 + 12) % 12;
}

int ToInt(std::string_view text, std::string_view whole) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // trailing text such as "4x". A leading minus is accepted, which allows octave -1.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw SongError("bad number in '" + std::string(whole) + "'");
    }
    return value;
}

double ToDouble(std::string_view text, std::string_view whole) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw SongError("bad length in '" + std::string(whole) + "'");
    }
    return value;
}

}  // namespace

int ParsePitch(std::string_view text) {
    std::string_view rest = text;
    const int offset = ReadPitchOffset(rest, text);
    if (rest.empty()) throw SongError("note without octave: '" + std::string(text) + "'");
    // The octave belongs to the letter, whatever the accidental: Cb4 is 12 * 5 - 1 = 59. The range
    // runs from C-1 (0) to G9 (127).
    const int pitch = 12 * (ToInt(rest, text) + 1) + offset;
    if (pitch < 0 || pitch > 127) throw SongError("note out of range: '" + std::string(text) + "'");
    return pitch;
}

Chord ParseChord(std::string_view text) {
    // StepPitches picks tones by position, so the order matters: index 1 serves as the third,
    // index 2 as the fifth and index 3 as the seventh.
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},   {"maj7", {0, 4, 7, 11}},  {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},     {"dim", {0, 3, 6}},       {"5", {0, 7}},
        {"add9", {0, 4, 7, 14}}, {"madd9", {0, 3, 7, 14}},
    };
    std::string_view rest = text;
    Chord chord;
    chord.root = ReadPitchClass(rest, text);
    chord.bass = chord.root;
    // The bass is cut off before the quality lookup, which needs an exact match. G/B gives root 7
    // and bass 11; text after the bass note, as in G/B7, is refused.
    if (const auto slash = rest.find('/'); slash != std::string_view::npos) {
        std::string_view bass = rest.substr(slash + 1);
        chord.bass = ReadPitchClass(bass, text);
        if (!bass.empty()) throw SongError("bad bass note in chord '" + std::string(text) + "'");
        rest = rest.substr(0, slash);
    }
    const auto quality = kQualities.find(rest);
    if (quality == kQualities.end()) throw SongError("unknown chord '" + std::string(text) + "'");
    chord.intervals = quality->second;
    return chord;
}

double ParseBeats(std::string_view text) {
    double beats = 0;
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const double denominator = ToDouble(text.substr(slash + 1), text);
        // Refusing zero here keeps the division below finite; "3/2" gives 1.5.
        if (denominator <= 0) throw SongError("bad length '" + std::string(text) + "'");
        beats = ToDouble(text.substr(0, slash), text) / denominator;
    } else {
        beats = ToDouble(text, text);
    }
    if (beats <= 0) throw SongError("length must be positive: '" + std::string(text) + "'");
    return beats;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of(separators, start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        // Adjacent or leading separators give stop == start and no piece. Pieces are copies, so
        // they may outlive text.
        if (stop > start) pieces.emplace_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return pieces;
}

}  // namespace compose
