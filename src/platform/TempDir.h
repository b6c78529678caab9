#pragma once

#include <string>

// The user's private directory for the settings file and the short-lived
// asset files: $XDG_CACHE_HOME/vantrel/ (default ~/.cache/vantrel/), made with
// mode 0700. Ends in '/'. Returns an empty string when the directory cannot
// be found or made, is a symbolic link, or belongs to another user; the
// caller reports that (a shared /tmp would let another account plant files).
std::string GetTempDirectory();

// The settings file inside that directory.
std::string SettingsPath();
