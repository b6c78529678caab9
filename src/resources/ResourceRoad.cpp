#include "resources/ResourceRoad.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "platform/AssetKey.h"
#include "platform/FileIO.h"
#include "platform/MessageBox.h"
#include "platform/Rcad.h"
#include "platform/SignalCleanup.h"
#include "platform/TempDir.h"

namespace {

// A full or read-only folder fails every asset alike: the user hears of it
// once, and again only after assets could be written in between.
bool g_failureReported = false;

void Report(const char* what, const std::string& path) {
    const std::string reason = std::strerror(errno);
    std::fprintf(stderr, "%s\n", what);
    plat::DebugOutput(std::string(what) + " " + path + ": " + reason);
    if (g_failureReported) return;
    g_failureReported = true;
    plat::ShowMessageBox("The built-in pictures and music cannot be unpacked into " +
                         path.substr(0, path.rfind('/') + 1) + " (" + reason + "). The aquarium runs without them.");
}

// Under VANTREL_TEST_HOLD_ASSET=name the unpacking of that asset stops once
// both its files are written, until a signal ends the program: a test can
// send one at the moment the files exist.
void HoldForTest(const std::string& name) {
    static const char* held = std::getenv("VANTREL_TEST_HOLD_ASSET");
    if (!held || name != held) return;
    for (;;) pause();
}

}  // namespace

std::string RestoredExtension(const std::string& name) { return name == "Music" ? ".wav" : ".bmp"; }

int ExtractRcadResource(int id, const std::string& dir, const std::string& name) {
    const plat::RcadResource resource = plat::FindRcadResource(id);
    if (!resource.data) return 0;
    const std::string path = dir + name + ".ad";
    const int fd = plat::CreateExclusive(path);
    if (fd < 0) {
        Report("cannot create resource file", path);
        return 1;
    }
    const bool written = plat::WriteAll(fd, resource.data, resource.size);
    close(fd);
    if (written) {
        UnscrambleTempFile(dir, name);
    } else {
        Report("cannot write resource file", path);
    }
    return 1;
}

bool UnscrambleTempFile(const std::string& dir, const std::string& name) {
    const std::string inPath = dir + name + ".ad";
    const std::string outPath = dir + name + RestoredExtension(name);
    std::vector<std::uint8_t> bytes;
    if (!plat::ReadRegularFile(inPath, bytes, SIZE_MAX, plat::Links::Refuse)) {
        Report("cannot open infile", inPath);
        return false;
    }
    plat::UnscrambleAssetBytes(bytes.data(), bytes.size());
    const int out = plat::CreateExclusive(outPath);
    if (out < 0) {
        Report(" cannot open outfile", outPath);
        return false;
    }
    const bool written = plat::WriteAll(out, bytes.data(), bytes.size());
    close(out);
    if (!written) {
        Report("cannot write outfile", outPath);
        return false;
    }
    g_failureReported = false;
    return true;
}

void DeleteTempFile(const std::string& path) { unlink(path.c_str()); }

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

void LoadBuiltinAsset(int id, const std::string& name, const std::function<void(const std::string&)>& load) {
    const std::string dir = GetTempDirectory();
    if (dir.empty()) return;
    const std::string stored = dir + name + ".ad", restored = dir + name + RestoredExtension(name);
    // A signal that ends the program in between takes both files with it.
    const plat::ScopedTempFiles pending{stored, restored};
    ExtractRcadResource(id, dir, name);
    HoldForTest(name);
    load(restored);
    DeleteTempFile(stored);
    DeleteTempFile(restored);
}
