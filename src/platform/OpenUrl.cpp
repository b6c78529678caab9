#include "platform/OpenUrl.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>
#include <wx/utils.h>

namespace plat {
namespace {

// Only a match at position 0 counts, because rfind starting at 0 cannot find a later one.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The file a file:// address names, with %XX escapes decoded; empty when the
// address is not a local one.
std::string LocalPath(const std::string& url) {
    constexpr const char* kScheme = "file://";
    if (!StartsWith(url, kScheme)) return "";
    std::string rest = url.substr(std::string(kScheme).size());
    if (StartsWith(rest, "localhost/")) rest = rest.substr(9);
    if (!StartsWith(rest, "/")) return "";
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        // A '%' is decoded only when two hex digits follow it; a "%4" at the end or a "%zz" stays
        // as written.
        if (rest[i] == '%' && i + 2 < rest.size() && std::isxdigit(static_cast<unsigned char>(rest[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(rest[i + 2]))) {
            path += static_cast<char>(std::stoi(rest.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return path;
}

bool FoundOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::stringstream dirs(path);
    for (std::string dir; std::getline(dirs, dir, ':');) {
        // An empty PATH entry, as in "::" or a leading ':', stands for the current directory.
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
        std::error_code ec;
        // The candidate must be a regular file the process may execute; passing the error code
        // keeps an unreadable directory from throwing.
        if (std::filesystem::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace

bool IsOpenableUrl(const std::string& url) {
    // A line break anywhere refuses the address before any scheme is checked.
    if (url.find_first_of("\r\n") != std::string::npos) return false;
    if (StartsWith(url, "http://") || StartsWith(url, "https://")) return url.size() > 8;
    const std::string path = LocalPath(url);
    std::error_code ec;
    // A failed file check sets ec and yields false, so a path that cannot be examined is refused.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

int OpenUrl(const std::string& url) {
    constexpr const char* kOpener = "xdg-open";
    // Both refusals report kNoAssociation, the same code as a failed start.
    if (!IsOpenableUrl(url) || !FoundOnPath(kOpener)) return kNoAssociation;
    // An argument array: the address is one argv element whatever it holds.
    const wxString address = wxString::FromUTF8(url.c_str());
    const wchar_t* argv[] = {L"xdg-open", address.wc_str(), nullptr};
    // In asynchronous mode wxExecute gives the new process id, or 0 when it could not start one;
    // the opener's own outcome is not awaited.
    return wxExecute(argv, wxEXEC_ASYNC) > 0 ? kUrlOpened : kNoAssociation;
}

std::string HyperlinkErrorText(int code) {
    // Codes with no case of their own, such as 1 or 4, fall to the default text, which shows the
    // number.
    switch (code) {
        case 0: return "The operating system is out\nof memory or resources.";
        case 2: return "The specified file was not found.";
        case 3: return "The specified path was not found.";
        case 5: return "The operating system denied\naccess to the specified file.";
        case 8: return "There was not enough memory to complete the operation.";
        case 11: return "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
        case 26: return "A sharing violation occurred. ";
        case 27: return "The filename association is\nincomplete or invalid.";
        case 28: return "The DDE transaction could not\nbe completed because the request timed out.";
        case 29: return "The DDE transaction failed.";
        case 30:
            return "The DDE transaction could not\nbe completed because other DDE transactions\nwere being "
                   "processed.";
        case 31: return "There is no application associated\nwith the given filename extension.";
        case 32: return "The specified dynamic-link library was not found.";
        default: return "Unknown Error (" + std::to_string(code) + ") occurred.";
    }
}

}  // namespace plat
