#include "platform/TempDir.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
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
// owned by us, writable by us alone. Creates it with mode 0700 when missing;
// one that others could write to (left so by an older version or by hand)
// is tightened to 0700 first.
bool EnsurePrivateDirectory(const std::string& dir) {
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid();
    if (ok && (st.st_mode & (S_IWGRP | S_IWOTH))) ok = fchmod(fd, 0700) == 0;
    close(fd);
    return ok;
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
