#pragma once
// Reads a binary object format (MS-NRBF) stream into a Graph. Accepts any valid layout of
// the records (members in any order, ids with gaps or of either sign, forward references,
// libraries anywhere, strings written once or repeated, any mix of null records) and
// ignores bytes after the message end. A stream that is truncated, inconsistent or uses
// records we do not support gives a failure with the reason and the byte offset; no input
// makes it throw or read out of bounds.
// Memory: every member, item and value it keeps stands for at least one byte of the
// stream (null runs count as one byte per null, beyond the first 1024), and the largest of
// them (a member of a class layout) takes 104 bytes, so reading takes at most about 110
// bytes per input byte plus 64 KB.
#include <cstdint>
#include <span>

#include "engine/storage/nrbf/graph.hpp"
#include "engine/storage/nrbf/result.hpp"

namespace vh::nrbf {

Result<Graph> ReadGraph(std::span<const uint8_t> bytes);

}  // namespace vh::nrbf
