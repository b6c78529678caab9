/*
 * Serialises generated assets in one of two ways. The first is a single table file: a header and
 * index, then every payload passed byte by byte through ScrambleAssetByte. The second is one plain
 * file per asset, named after it. Both writers read contents[i] alongside assets[i], so contents
 * needs at least as many entries as assets.
 */
#include "RcadWriter.h"

#include <fstream>

#include "platform/AssetKey.h"
#include "platform/RcadFormat.h"

namespace assetgen {
namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Little-endian: the least significant byte is written first.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

}  // namespace

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Returns false if the file could not be opened or the write failed. An existing file is
    // truncated first.
    return static_cast<bool>(out);
}

bool WriteRcadTable(const std::string& path, const std::vector<plat::BuiltinAsset>& assets,
                    const std::vector<std::vector<std::uint8_t>>& contents) {
    std::vector<std::uint8_t> table(plat::kRcadMagic, plat::kRcadMagic + 4);
    Put32(table, static_cast<std::uint32_t>(assets.size()));
    // The first payload starts right after the header and all the entries. Each entry written here
    // is three 32-bit words: id, offset and size. Offsets accumulate in payload order.
    std::uint32_t offset = plat::kRcadHeaderBytes + plat::kRcadEntryBytes * static_cast<std::uint32_t>(assets.size());
    for (std::size_t i = 0; i < assets.size(); ++i) {
        Put32(table, static_cast<std::uint32_t>(assets[i].id));
        Put32(table, offset);
        Put32(table, static_cast<std::uint32_t>(contents[i].size()));
        offset += static_cast<std::uint32_t>(contents[i].size());
    }
    for (const std::vector<std::uint8_t>& bytes : contents)
        for (std::size_t pos = 0; pos < bytes.size(); ++pos) table.push_back(plat::ScrambleAssetByte(bytes[pos], pos));
    return WriteFile(path, table);
}

bool WritePlainFiles(const std::string& dir, const std::vector<plat::BuiltinAsset>& assets,
                     const std::vector<std::vector<std::uint8_t>>& contents) {
    for (std::size_t i = 0; i < assets.size(); ++i) {
        // dir is joined without a separator, so it must end with one. The loop stops at the first
        // failed write, and files already written stay on disk.
        const std::string ext = assets[i].name == "Music" ? ".wav" : ".bmp";
        if (!WriteFile(dir + assets[i].name + ext, contents[i])) return false;
    }
    return true;
}

}  // namespace assetgen
