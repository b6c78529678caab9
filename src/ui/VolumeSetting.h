#pragma once

#include <string>

// The application profile: a small INI file beside the settings file that
// the user may write and the program only reads.
std::string ApplicationProfilePath();

class CVolumeSetting {
public:
    // "Volume" of section "Settings", 1000 when missing, kept within 0..1000.
    int GetVolume() const;
};
