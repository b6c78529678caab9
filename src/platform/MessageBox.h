#pragma once

#include <string>
#include <vector>

class wxTopLevelWindow;

namespace plat {

constexpr const char* kAppTitle = "Vantrel";

// A modal message box with an OK button. A box raised while one of our
// dialogs is shown belongs to that dialog: modal for it, kept above it and
// centred on it (the dialog the user works in: a modal one first, else the
// one activated last). With no dialog shown it stands above the aquarium,
// centred on the primary monitor; with no display at all the text goes to
// the error output. When the environment variable
// VANTREL_TEST_MESSAGES is set the text is recorded instead of shown, so
// automated runs never block: "record" keeps it in memory, any other value is
// taken as a file to append "caption|text" lines to.
void ShowMessageBox(const std::string& text, const std::string& caption = kAppTitle);

// The window a box raised with no dialog shown stands above: the primary
// display's window. From the first call on, the dialogs' activations are
// followed to find the one a box belongs to.
void SetMessageBoxHome(wxTopLevelWindow* window);

// The messages recorded since the last call (in "record" mode).
std::vector<std::string> TakeRecordedMessages();

// Framework assertions never reach the user as a box: each is written to the
// debug output and the standard error and the program goes on. Under the test
// switch (VANTREL_TEST_STATUS set) an assertion ends the program with code
// kAssertionExitCode, so that the test that met it fails.
void InstallAssertionHandler();
constexpr int kAssertionExitCode = 70;

// One line of diagnostics to stderr, only when VANTREL_DEBUG is set.
void DebugOutput(const std::string& line);
// True when VANTREL_DEBUG is set: checks that cost time run only then.
bool DebugEnabled();

}  // namespace plat
