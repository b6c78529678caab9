/*
 * Turns a built-in asset into files that loaders can open. The resource's bytes are written to
 * name.ad in the temp directory, read back, unscrambled in memory by plat::UnscrambleAssetBytes,
 * and written as name.wav for Music or name.bmp otherwise. LoadBuiltinAsset runs these steps,
 * hands the restored path to its callback, and then deletes both files. The callback must finish
 * with the file before it returns.
 */
#include "app/ResourceRoad.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "platform/AssetKey.h"
#include "platform/MessageBox.h"
#include "platform/Rcad.h"
#include "platform/TempDir.h"

namespace {

// Prints the message to stderr and sends it, with the path and errno's text, to debug output. It
// must be called right after the failing call, while errno still describes that failure.
void Report(const char* what, const std::string& path) {
    std::fprintf(stderr, "%s\n", what);
    plat::DebugOutput(std::string(what) + " " + path + ": " + std::strerror(errno));
}

// A fresh file of ours only: whatever was left at the path by an earlier run
// is removed first, then the file is created exclusively, never through a
// symbolic link, readable by us alone.
int CreateExclusive(const std::string& path) {
    unlink(path.c_str());
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// Short writes continue from where they stopped, and EINTR is retried. Any other error, or a write
// of 0 bytes, returns false.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Appends to out in 64 KiB reads until end of file, retrying on EINTR.
bool ReadAll(int fd, std::vector<std::uint8_t>& out) {
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.insert(out.end(), buffer, buffer + n);
    }
}

}  // namespace

// Only the exact name "Music" gets .wav; every other name gets .bmp.
std::string RestoredExtension(const std::string& name) { return name == "Music" ? ".wav" : ".bmp"; }

// Returns 0, writing nothing, when no resource has the id. Otherwise it returns 1 after the write
// and unscramble steps, which report their own failures.
int ExtractRcadResource(int id, const std::string& dir, const std::string& name) {
    const plat::RcadResource resource = plat::FindRcadResource(id);
    if (!resource.data) return 0;
    const std::string path = dir + name + ".ad";
    const int fd = CreateExclusive(path);
    if (fd < 0) {
        Report("cannot create resource file", path);
        return 1;
    }
    const bool written = WriteAll(fd, resource.data, resource.size);
    close(fd);
    if (!written) Report("cannot write resource file", path);
    UnscrambleTempFile(dir, name);
    return 1;
}

// Returns true only when the restored file has been written in full.
bool UnscrambleTempFile(const std::string& dir, const std::string& name) {
    const std::string inPath = dir + name + ".ad";
    const std::string outPath = dir + name + RestoredExtension(name);
    const int in = open(inPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) {
        Report("cannot open infile", inPath);
        return false;
    }
    std::vector<std::uint8_t> bytes;
    const bool read = ReadAll(in, bytes);
    close(in);
    if (!read) {
        Report("cannot read infile", inPath);
        return false;
    }
    plat::UnscrambleAssetBytes(bytes.data(), bytes.size());
    const int out = CreateExclusive(outPath);
    if (out < 0) {
        Report(" cannot open outfile", outPath);
        return false;
    }
    const bool written = WriteAll(out, bytes.data(), bytes.size());
    close(out);
    if (!written) Report("cannot write outfile", outPath);
    return written;
}

void DeleteTempFile(const std::string& path) { unlink(path.c_str()); }

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Does nothing when there is no temp directory, and then load is never called. Both files are
// deleted only after load returns.
void LoadBuiltinAsset(int id, const std::string& name, const std::function<void(const std::string&)>& load) {
    const std::string dir = GetTempDirectory();
    if (dir.empty()) return;
    ExtractRcadResource(id, dir, name);
    load(dir + name + RestoredExtension(name));
    DeleteTempFile(dir + name + ".ad");
    DeleteTempFile(dir + name + RestoredExtension(name));
}
