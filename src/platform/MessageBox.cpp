#include "platform/MessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <wx/debug.h>
#include <wx/msgdlg.h>

namespace plat {
namespace {
std::vector<std::string> g_recorded;
}

void ShowMessageBox(const std::string& text, const std::string& caption) {
    if (const char* mode = std::getenv("VANTREL_TEST_MESSAGES"); mode && *mode) {
        const std::string line = caption + "|" + text;
        if (std::string(mode) == "record") {
            g_recorded.push_back(line);
        } else {
            std::ofstream(mode, std::ios::app) << line << "\n";
        }
        return;
    }
    wxMessageBox(wxString::FromUTF8(text.c_str()), wxString::FromUTF8(caption.c_str()),
                 wxOK);
}

std::vector<std::string> TakeRecordedMessages() {
    std::vector<std::string> out;
    out.swap(g_recorded);
    return out;
}

bool DebugEnabled() {
    static const bool enabled = std::getenv("VANTREL_DEBUG") != nullptr;
    return enabled;
}

void DebugOutput(const std::string& line) {
    if (DebugEnabled()) std::fprintf(stderr, "%s\n", line.c_str());
}

void InstallAssertionHandler() {
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func,
                          const wxString& cond, const wxString& msg) {
        const std::string text = wxString::Format("%s(%d): assert \"%s\" failed in %s(): %s", file,
                                                  line, cond, func, msg)
                                     .ToStdString();
        // The debug output is the standard error too: one line serves both.
        std::fprintf(stderr, "%s\n", text.c_str());
        if (const char* status = std::getenv("VANTREL_TEST_STATUS"); status && *status) {
            std::fflush(nullptr);
            _exit(kAssertionExitCode);
        }
    });
}

}  // namespace plat
