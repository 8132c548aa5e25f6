#pragma once
// Writes a Graph byte for byte the way .NET's BinaryFormatter lays out the same objects, so
// files we write read back anywhere the original format is read:
// - header (root id 1, header id -1), then objects in the order the formatter queues them:
//   the root first, each referenced object after the one that referenced it is done;
// - objects and libraries draw ids from one counter; value types (ClassLayout::valueType)
//   are written inline with negative ids, everything else once, then by reference;
// - a class's first object carries its member names and types, later ones reuse them;
// - a string is written the first time it is met and referenced after that;
// - runs of nulls in arrays become one null record.
// Fails, without writing, on a graph that contradicts itself (dangling references, values
// that do not match their declared type).
#include <cstdint>
#include <vector>

#include "engine/storage/nrbf/graph.hpp"
#include "engine/storage/nrbf/result.hpp"

namespace vh::nrbf {

Result<std::vector<uint8_t>> WriteGraph(const Graph& graph);

}  // namespace vh::nrbf
