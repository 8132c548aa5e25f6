#pragma once
// Length of an Ogg Vorbis file read from its container alone (no decoding, no audio
// device): the last page's sample position over the stream's sample rate.
#include <filesystem>
#include <optional>

namespace vh {

// Seconds of audio, or nothing when the file is missing or not Ogg Vorbis.
std::optional<double> OggVorbisLength(const std::filesystem::path& file);

}  // namespace vh
