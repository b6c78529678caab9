#include "platform/TempDir.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

// A directory we may keep private files in: a real directory (not a link),
// owned by us. Creates it with mode 0700 when missing.
bool EnsurePrivateDirectory(const std::string& dir) {
    struct stat st;
    if (lstat(dir.c_str(), &st) != 0) {
        if (errno != ENOENT || mkdir(dir.c_str(), 0700) != 0) return false;
        if (lstat(dir.c_str(), &st) != 0) return false;
    }
    return S_ISDIR(st.st_mode) && st.st_uid == getuid();
}

}  // namespace

std::string GetTempDirectory() {
    std::string cache;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') {
        cache = xdg;
    } else {
        std::string home = HomeDirectory();
        if (home.empty()) return {};
        cache = home + "/.cache";
    }
    // The cache directory itself may be shared with other programs; only
    // create it when missing. Our own directory below it must be private.
    struct stat st;
    if (stat(cache.c_str(), &st) != 0 && mkdir(cache.c_str(), 0700) != 0) return {};
    const std::string dir = cache + "/vantrel";
    if (!EnsurePrivateDirectory(dir)) return {};
    return dir + "/";
}

std::string SettingsPath() { return GetTempDirectory() + "VantrelSet.ini"; }
