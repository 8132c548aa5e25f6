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
// stream (null runs count as one byte per null, beyond the first 1024), and the largest of
// them (a member of a class layout) takes 104 bytes. What is allocated ahead of the bytes
// that back it never takes a byte twice, however deep objects nest, so reading takes at
// most about 110 bytes per input byte plus 64 KB. Measured peak over the fuzz corpus and
// its worst cases: 104 bytes per input byte (a 10 KB class layout cut short).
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
