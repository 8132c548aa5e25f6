/*
 * Lays a parsed Song out in time and writes it as MIDI events. Arrange walks the form once per
 * instrument, keeping a running start beat, and hands each section to AddDrums, AddLine or
 * AddPattern, so a section named twice in the form is written twice. Positions stay doubles, in
 * beats from the song's start, until Timeline rounds them to ticks. Chord bars, patterns and drum
 * bars must not be empty, since they are indexed modulo their size.
 */
#include "arranger.hpp"

#include <cmath>

namespace compose {
namespace {

// General MIDI controllers.
constexpr int kVolume = 7;
constexpr int kPan = 10;
constexpr int kReverb = 91;

class Timeline {
  public:
    // A beat is the metre's own unit: 480 ticks when beatUnit is 4, 240 when it is 8. With
    // beatUnit 8 the main pulse falls on every third beat, as in 6/8.
    explicit Timeline(const Song& song)
        : beatsPerBar_(song.beatsPerBar),
          ticksPerBeat_(kTicksPerQuarter * 4.0 / song.beatUnit),
          strongEvery_(song.beatUnit == 8 ? 3 : 1) {}

    // Rounds the absolute position, so rounding errors do not add up from note to note.
    std::uint32_t Ticks(double beats) const {
        return static_cast<std::uint32_t>(std::lround(beats * ticksPerBeat_));
    }

    // Downbeats loudest, then the main pulses, off-beats softer: the groove in the velocities.
    int Accent(double beatInBar) const {
        // The tolerance absorbs sums of fractions such as 1/3. With beatUnit 8, beat 0 gives 10,
        // beat 3 gives 4 and beat 1 gives -6.
        const double pulse = beatInBar / strongEvery_;
        if (beatInBar < 1e-6) return 10;
        if (std::abs(pulse - std::round(pulse)) < 1e-6) return 4;
        return -6;
    }

    int BeatsPerBar() const { return beatsPerBar_; }

  private:
    int beatsPerBar_;
    double ticksPerBeat_;
    int strongEvery_;
};

// An index past the end yields the last interval, so on a chord of {0, 7} both the third and the
// fifth come out as 7.
int ChordTone(const Chord& chord, std::size_t index) {
    return chord.intervals[std::min(index, chord.intervals.size() - 1)];
}

// Lowest pitch of the given pitch class at or above low.
int AtOrAbove(int pitchClass, int low) {
    // The double modulo keeps the step up within 0..11 although C++ remainders can be negative:
    // pitch class 7 from 60 gives -5, then 7, hence 67.
    return low + ((pitchClass - low) % 12 + 12) % 12;
}

// Chords share a bar evenly: with two in four beats, beat 2 gives index 1. Chord bars repeat when
// the section is longer, and the cap covers a position rounded up to the bar's end.
const Chord& ChordAt(const Section& section, int bar, double beatInBar, int beatsPerBar) {
    const auto& chords = section.chordBars[bar % section.chordBars.size()];
    const auto index = static_cast<std::size_t>(beatInBar * chords.size() / beatsPerBar);
    return chords[std::min(index, chords.size() - 1)];
}

void AddLine(MidiTrack& track, const Instrument& instrument, const std::vector<Note>& notes,
             double start, const Timeline& time) {
    double beat = start;
    for (const auto& note : notes) {
        if (note.pitch >= 0) {
            const double inBar = std::fmod(beat - start, time.BeatsPerBar());
            track.Note(time.Ticks(beat), time.Ticks(note.beats * instrument.gate),
                       instrument.channel, note.pitch, instrument.velocity + time.Accent(inBar));
        }
        // Moves on by the full written length, for rests too; the gate shortens only the sound.
        beat += note.beats;
    }
}

void AddPattern(MidiTrack& track, const Instrument& instrument, const Section& section,
                const std::vector<std::vector<Step>>& bars, double start, const Timeline& time) {
    for (int bar = 0; bar < section.bars; ++bar) {
        double inBar = 0;
        for (const auto& step : bars[bar % bars.size()]) {
            // Picks the chord in force where the step begins, so a step held over a chord change
            // keeps the old chord.
            const Chord& chord = ChordAt(section, bar, inBar, time.BeatsPerBar());
            const double beat = start + bar * time.BeatsPerBar() + inBar;
            for (int pitch : StepPitches(step, chord, instrument.octave)) {
                track.Note(time.Ticks(beat), time.Ticks(step.beats * instrument.gate),
                           instrument.channel, pitch, instrument.velocity + time.Accent(inBar));
            }
            inBar += step.beats;
        }
    }
}

int DrumVelocity(char step) {
    switch (step) {
        case 'X':
            return 118;
        case 'x':
            return 92;
        case 'o':
            return 60;
        default:
            return 0;
    }
}

void AddDrums(MidiTrack& track, const Instrument& kit, const Section& section, double start,
              const Timeline& time) {
    for (const auto& [drum, bars] : section.drums) {
        for (int bar = 0; bar < section.bars; ++bar) {
            const std::string& steps = bars[bar % bars.size()];
            // Each bar spreads its characters over the whole bar, so the resolution may differ per
            // bar: 16 characters in four beats are 0.25 beats each.
            const double stepBeats = static_cast<double>(time.BeatsPerBar()) / steps.size();
            for (std::size_t i = 0; i < steps.size(); ++i) {
                const int velocity = DrumVelocity(steps[i]);
                if (velocity == 0) continue;
                const double beat = start + bar * time.BeatsPerBar() + i * stepBeats;
                // The kit's velocity acts as a percentage: 92 at 80 becomes 73. Results above 127
                // are clamped when the note is stored.
                track.Note(time.Ticks(beat), time.Ticks(stepBeats * 0.5), kit.channel, drum,
                           velocity * kit.velocity / 100);
            }
        }
    }
}

MidiTrack Conductor(const Song& song, std::uint32_t end) {
    MidiTrack track;
    track.Name("conductor");
    // MIDI tempo counts quarters, so 120 eighth-note beats a minute are 60 quarters, or 1,000,000
    // microseconds each.
    const double quarterPerBeat = 4.0 / song.beatUnit;
    track.Tempo(0, static_cast<std::uint32_t>(std::lround(60e6 / (song.tempo * quarterPerBeat))));
    track.TimeSignature(0, song.beatsPerBar, song.beatUnit);
    track.End(end);
    return track;
}

}  // namespace

std::vector<int> StepPitches(const Step& step, const Chord& chord, int octave) {
    const int low = 12 * (octave + 1);
    const int root = AtOrAbove(chord.root, low);
    if (step.tone == "r") return {};
    if (step.tone == "c") {
        std::vector<int> pitches;
        // Each tone is folded separately into the octave from low, so chords may come out
        // inverted: B minor in octave 4 gives 71, 62, 66.
        for (int interval : chord.intervals)
            pitches.push_back(AtOrAbove(chord.root + interval, low));
        return pitches;
    }
    // Only this tone follows a slash bass: G/B in octave 4 gives 71, while the others build on the
    // root, 67.
    if (step.tone == "1") return {AtOrAbove(chord.bass, low)};
    if (step.tone == "3") return {root + ChordTone(chord, 1)};
    if (step.tone == "5") return {root + ChordTone(chord, 2)};
    // Chords with fewer than four tones play the octave instead.
    if (step.tone == "7")
        return {chord.intervals.size() > 3 ? root + chord.intervals[3] : root + 12};
    if (step.tone == "8") return {root + 12};
    if (step.tone == "10") return {root + 12 + ChordTone(chord, 1)};
    return {root + 12 + ChordTone(chord, 2)};  // "12"
}

std::vector<MidiTrack> Arrange(const Song& song) {
    const Timeline time(song);
    const std::uint32_t end = time.Ticks(song.TotalBeats());
    std::vector<MidiTrack> tracks{Conductor(song, end)};
    for (const auto& instrument : song.instruments) {
        MidiTrack track;
        track.Name(instrument.name);
        if (!instrument.kit) track.Program(0, instrument.channel, instrument.program);
        track.Control(0, instrument.channel, kVolume, instrument.volume);
        track.Control(0, instrument.channel, kPan, instrument.pan);
        track.Control(0, instrument.channel, kReverb, instrument.reverb);
        double start = 0;
        for (const auto& name : song.form) {
            const Section& section = song.sections.at(name);
            if (instrument.kit) {
                AddDrums(track, instrument, section, start, time);
            } else if (const auto line = section.lines.find(instrument.name);
                       line != section.lines.end()) {
                AddLine(track, instrument, line->second, start, time);
            } else if (const auto pattern = section.patterns.find(instrument.name);
                       pattern != section.patterns.end()) {
                AddPattern(track, instrument, section, pattern->second, start, time);
            }
            // Advances even when the instrument has no part here, which keeps the tracks aligned.
            start += section.bars * song.beatsPerBar;
        }
        track.End(end);
        tracks.push_back(std::move(track));
    }
    return tracks;
}

}  // namespace compose
