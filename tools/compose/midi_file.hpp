#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace compose {

using Bytes = std::vector<std::uint8_t>;

// The events of one track at absolute tick positions; encoding sorts them and writes deltas.
class MidiTrack {
  public:
    void Name(const std::string& name);
    void Tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter);
    void TimeSignature(std::uint32_t tick, int numerator, int denominator);
    void Program(std::uint32_t tick, int channel, int program);
    void Control(std::uint32_t tick, int channel, int controller, int value);
    void Note(std::uint32_t tick, std::uint32_t length, int channel, int pitch, int velocity);
    // Places the end-of-track marker; without it the track ends at its last event.
    void End(std::uint32_t tick) { end_ = tick; }

    // Track chunk ("MTrk", length, delta-timed events, end of track).
    Bytes Encode() const;

  private:
    struct Event {
        std::uint32_t tick;
        int order;  // at the same tick: note-offs, then set-up, then note-ons
        Bytes data;
    };
    void Add(std::uint32_t tick, int order, Bytes data);

    std::vector<Event> events_;
    std::uint32_t end_ = 0;
};

// MIDI variable-length quantity (7 bits per byte, high bit set on all but the last).
Bytes VariableLength(std::uint32_t value);

// A format 1 Standard MIDI File holding the tracks in order.
Bytes EncodeMidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter);

}  // namespace compose
