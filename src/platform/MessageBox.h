#pragma once

#include <string>
#include <vector>

namespace plat {

constexpr const char* kAppTitle = "Vantrel";

// A modal message box with an OK button. When the environment variable
// VANTREL_TEST_MESSAGES is set the text is recorded instead of shown, so
// automated runs never block: "record" keeps it in memory, any other value is
// taken as a file to append "caption|text" lines to.
void ShowMessageBox(const std::string& text, const std::string& caption = kAppTitle);

// The messages recorded since the last call (in "record" mode).
std::vector<std::string> TakeRecordedMessages();

// One line of diagnostics to stderr, only when VANTREL_DEBUG is set.
void DebugOutput(const std::string& line);

}  // namespace plat
