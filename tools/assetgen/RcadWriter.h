#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/AssetTable.h"

namespace assetgen {

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The scrambled resource table that the program links in.
bool WriteRcadTable(const std::string& path, const std::vector<plat::BuiltinAsset>& assets,
                    const std::vector<std::vector<std::uint8_t>>& contents);

// Every asset as a plain file (name + ".bmp", or ".wav" for the music), for
// looking at them.
bool WritePlainFiles(const std::string& dir, const std::vector<plat::BuiltinAsset>& assets,
                     const std::vector<std::vector<std::uint8_t>>& contents);

}  // namespace assetgen
