/*
 * Reads the volume from the application INI profile in the temporary directory, falling back to
 * 1000 and clamping it.
 */
#include "ui/VolumeSetting.h"

#include <algorithm>

#include "platform/Profile.h"
#include "platform/TempDir.h"

std::string ApplicationProfilePath() { return GetTempDirectory() + "Vantrel.ini"; }

int CVolumeSetting::GetVolume() const {
    const std::string text = plat::ReadProfileString(ApplicationProfilePath(), "Settings", "Volume", "1000");
    return std::clamp(plat::ParseLeadingInt(text), 0, 1000);
}
