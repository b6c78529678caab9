#pragma once

#include <string>

#include "FishShots.h"

// Writes the shot as an 8-bit RGB PNG file; false when it cannot.
bool WritePng(const std::string& path, const Shot& shot);
