/*
 * Reads and rewrites INI files whole on top of ProfileDocument. Each entry point loads the file
 * into a document, queries or changes it in memory, and calls SaveProfile at most once.
 * LoadProfile tells a missing file from an unreadable one, so writing may create a missing file
 * but never replaces one that could not be read.
 */
#include "platform/Profile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileIO.h"

namespace plat {
namespace {

// Far beyond any settings file the program writes; a larger one is refused
// rather than read into memory.
constexpr std::size_t kMaxProfileBytes = std::size_t{256} << 20;

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool WriteTemporary(int fd, const std::string& path, const std::string& text) {
    // A file the user made readable to others (or not) keeps that mode.
    struct stat st;
    // When the old file is missing or not regular, the temporary keeps its creation mode; only the
    // permission bits are copied.
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && fchmod(fd, st.st_mode & 0777) != 0) return false;
    return WriteAll(fd, text.data(), text.size());
}

}  // namespace

ProfileRead LoadProfile(const std::string& path, ProfileDocument& out) {
    std::vector<std::uint8_t> bytes;
    if (!ReadRegularFile(path, bytes, kMaxProfileBytes)) {
        out = ProfileDocument();
        // The result rests on errno from the failed read: only ENOENT counts as missing, and any
        // other failure as unreadable. Either way out is left empty.
        return errno == ENOENT ? ProfileRead::Missing : ProfileRead::Unreadable;
    }
    out = ProfileDocument(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return ProfileRead::Read;
}

bool SaveProfile(const std::string& path, const ProfileDocument& document) {
    const std::string tmp = path + ".tmp";
    const int fd = CreateExclusive(tmp);
    if (fd < 0) return false;
    const bool written = WriteTemporary(fd, path, document.Text());
    // The descriptor is closed before the write result is checked, so it is never left open. The
    // rename runs only after a full write and a clean close, and any failure removes the
    // temporary.
    if (close(fd) != 0 || !written || std::rename(tmp.c_str(), path.c_str()) != 0) {
        unlink(tmp.c_str());
        return false;
    }
    return true;
}

std::string ReadProfileString(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& def) {
    ProfileDocument document;
    // The read result is ignored: a missing or unreadable file leaves an empty document, so def
    // comes back.
    LoadProfile(path, document);
    return document.Get(section, key).value_or(def);
}

bool WriteProfileKeys(const std::string& path, const std::string& section, const ProfileEntries& entries) {
    ProfileDocument document;
    // A missing file is written from an empty document, which creates it.
    if (LoadProfile(path, document) == ProfileRead::Unreadable) return false;
    for (const auto& [key, value] : entries)
        if (!document.Set(section, key, value)) return false;
    return !document.Changed() || SaveProfile(path, document);
}

bool WriteProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value) {
    return WriteProfileKeys(path, section, {{key, value}});
}

int ParseLeadingInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && IsAsciiSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        v = v * 10 + (text[i++] - '0');
        // Clamping at INT_MAX + 1 keeps v from overflowing and still lets "-2147483648" reach
        // INT_MIN exactly, while "99999999999" saturates to INT_MAX.
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<int>(v);
}

}  // namespace plat
