// Any bytes as a save file: the graph reader and both record mappings answer with records
// or an error, and records that decode encode back to the same records.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/storage/nrbf/graph_reader.hpp"
#include "engine/storage/save_records.hpp"
#include "tests/fuzz/replay_hooks.hpp"

namespace {

template <class Decode, class Encode>
void RoundTrip(std::span<const uint8_t> bytes, Decode decode, Encode encode) {
    auto records = decode(bytes);
    if (!records.ok()) return;
    auto written = encode(records.value());
    if (!written.ok()) std::abort();
    auto again = decode(written.value());
    if (!again.ok() || again.value() != records.value()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    (void)vh::nrbf::ReadGraph(bytes);
    if (FuzzReplayCheckpoint) FuzzReplayCheckpoint();  // the reader's memory bound ends here
    RoundTrip(bytes, vh::DecodeLevelSaves, [](const auto& r) { return vh::EncodeLevelSaves(r); });
    RoundTrip(bytes, vh::DecodeItemSaves, [](const auto& r) { return vh::EncodeItemSaves(r); });
    return 0;
}
