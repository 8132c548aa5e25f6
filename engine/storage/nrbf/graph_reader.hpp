#pragma once
// Reads a binary object format (MS-NRBF) stream into a Graph. Accepts any valid layout of
// the records (members in any order, ids with gaps or of either sign, forward references,
// libraries anywhere, strings written once or repeated, any mix of null records) and
// ignores bytes after the message end. A stream that is truncated, inconsistent or uses
// records we do not support gives a failure with the reason and the byte offset; no input
// makes it throw or read out of bounds.
// Class records may come with their members' types (as .NET writes by default) or without
// them (FormatterTypeStyle.TypesWhenNeeded): then a member's type comes from `known`, and a
// member it does not know is read as a record.
// Memory: every member, item and value it keeps stands for at least one byte of the
// stream (null runs count as one byte per null, beyond the first 1024). Only as many as the
// bytes ahead are allocated before they are read, each byte given to one object or array
// at most however deep they nest, and every buffer of members, values and items ever
// allocated counts against 80 bytes per input byte (a stream that needs more is refused;
// what .NET writes needs at most about 76); the objects and strings around them take under
// 30. So reading takes at most about 110 bytes per input byte plus 64 KB. Measured peak
// over the fuzz corpus, its worst cases and 1,276 inputs of 30 minutes of fuzzing (those of
// 1 KB and more): 95 bytes per input byte.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/storage/nrbf/graph.hpp"
#include "engine/storage/nrbf/result.hpp"

namespace vh::nrbf {

// The type of a member of a class written without member types, or nothing when unknown.
using KnownMemberType =
    std::function<std::optional<TypeInfo>(std::string_view className, std::string_view member)>;

Result<Graph> ReadGraph(std::span<const uint8_t> bytes, const KnownMemberType& known = {});

}  // namespace vh::nrbf
