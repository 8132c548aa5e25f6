/*
 * Collects MIDI events per track and serialises them into a Standard MIDI File. Events may be
 * added in any tick order, because each is stored as finished bytes with an absolute tick and a
 * rank. Encode sorts a copy and turns ticks into deltas, and EncodeMidiFile puts the header before
 * the track chunks.
 */
#include "midi_file.hpp"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace compose {
namespace {

// Ranks events that share a tick. Note-offs go first so that a repeated pitch is not cut off by
// the end of its predecessor; set-up precedes note-ons so the first note already has its program.
enum EventOrder { kNoteOff = 0, kSetUp = 1, kNoteOn = 2 };

void AppendBigEndian(Bytes& out, std::uint32_t value, int byteCount) {
    for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Rejects rather than masks, since an extra bit can change the message: 0x80 | 16 is 0x90, a
// note-on.
std::uint8_t Status(int kind, int channel) {
    if (channel < 0 || channel > 15) throw std::invalid_argument("MIDI channel out of range");
    return static_cast<std::uint8_t>(kind | channel);
}

// Data bytes must keep the high bit clear, as it marks a status byte.
std::uint8_t DataByte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 127));
}

}  // namespace

Bytes VariableLength(std::uint32_t value) {
    // Built from the low end: 480 gives 0x60, then 0x83 is put in front. Zero still yields one
    // byte.
    Bytes out{static_cast<std::uint8_t>(value & 0x7F)};
    while (value >>= 7) out.insert(out.begin(), static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    return out;
}

void MidiTrack::Add(std::uint32_t tick, int order, Bytes data) {
    events_.push_back({tick, order, std::move(data)});
}

void MidiTrack::Name(const std::string& name) {
    Bytes data{0xFF, 0x03};
    const Bytes length = VariableLength(static_cast<std::uint32_t>(name.size()));
    data.insert(data.end(), length.begin(), length.end());
    data.insert(data.end(), name.begin(), name.end());
    Add(0, kSetUp, std::move(data));
}

void MidiTrack::Tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter) {
    Bytes data{0xFF, 0x51, 0x03};
    AppendBigEndian(data, microsecondsPerQuarter, 3);
    Add(tick, kSetUp, std::move(data));
}

void MidiTrack::TimeSignature(std::uint32_t tick, int numerator, int denominator) {
    // The denominator is stored as an exponent of two, so it must be a power of two: 8 becomes 3.
    const auto power =
        static_cast<std::uint8_t>(std::countr_zero(static_cast<unsigned>(denominator)));
    Add(tick, kSetUp, {0xFF, 0x58, 0x04, DataByte(numerator), power, 24, 8});
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
    Add(tick, kSetUp, {Status(0xC0, channel), DataByte(program)});
}

void MidiTrack::Control(std::uint32_t tick, int channel, int controller, int value) {
    Add(tick, kSetUp, {Status(0xB0, channel), DataByte(controller), DataByte(value)});
}

void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int pitch,
                     int velocity) {
    // A note-on with velocity 0 means note-off, hence the minimum of 1.
    Add(tick, kNoteOn, {Status(0x90, channel), DataByte(pitch), DataByte(std::max(velocity, 1))});
    // At length 0 the note-off would sort ahead of its own note-on and leave the note hanging.
    Add(tick + std::max<std::uint32_t>(length, 1), kNoteOff,
        {Status(0x80, channel), DataByte(pitch), 0});
}

Bytes MidiTrack::Encode() const {
    std::vector<Event> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    Bytes body;
    std::uint32_t now = 0;
    for (const auto& event : sorted) {
        const Bytes delta = VariableLength(event.tick - now);
        body.insert(body.end(), delta.begin(), delta.end());
        body.insert(body.end(), event.data.begin(), event.data.end());
        now = event.tick;
    }
    // An end before the last event adds no delta, so the subtraction cannot wrap.
    const Bytes delta = VariableLength(std::max(end_, now) - now);
    body.insert(body.end(), delta.begin(), delta.end());
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    Bytes chunk{'M', 'T', 'r', 'k'};
    AppendBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

Bytes EncodeMidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter) {
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    AppendBigEndian(file, static_cast<std::uint32_t>(tracks.size()), 2);
    AppendBigEndian(file, static_cast<std::uint32_t>(ticksPerQuarter), 2);
    for (const auto& track : tracks) {
        const Bytes chunk = track.Encode();
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

}  // namespace compose
