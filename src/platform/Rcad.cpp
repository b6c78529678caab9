/*
 * Looks up a resource by id in a table linked into the program between two symbols. The table is a
 * header holding a four-byte magic and a little-endian count, followed by fixed-size entries of
 * id, offset and length. Every count, offset and length is checked against the table's size, and
 * any mismatch gives an empty result.
 */
#include "platform/Rcad.h"

#include "platform/RcadFormat.h"

// Both ends of the table, from RcadBlob.S.
extern "C" const std::uint8_t vantrel_rcad_table[];
extern "C" const std::uint8_t vantrel_rcad_table_end[];

namespace plat {
namespace {

std::uint32_t Read32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

RcadResource FindRcadResource(int id) {
    const std::uint8_t* table = vantrel_rcad_table;
    const std::size_t size = static_cast<std::size_t>(vantrel_rcad_table_end - vantrel_rcad_table);
    if (size < kRcadHeaderBytes) return {};
    for (int i = 0; i < 4; ++i)
        if (table[i] != static_cast<std::uint8_t>(kRcadMagic[i])) return {};
    // The count is held in 64 bits so that the size product below cannot wrap for any 32-bit
    // count.
    const std::uint64_t count = Read32(table + 4);
    if (kRcadHeaderBytes + count * kRcadEntryBytes > size) return {};
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = table + kRcadHeaderBytes + i * kRcadEntryBytes;
        if (static_cast<int>(Read32(entry)) != id) continue;
        const std::uint64_t offset = Read32(entry + 4), length = Read32(entry + 8);
        // The offset counts from the table's start, and the resource must end within the table.
        if (offset + length > size) return {};
        return {table + offset, static_cast<std::size_t>(length)};
    }
    return {};
}

}  // namespace plat
