#pragma once

#include <string>

namespace plat {

// Result codes of OpenUrl: above 32 the address was handed to the system's
// opener; the others name the failure (see HyperlinkErrorText).
inline constexpr int kUrlOpened = 33;
inline constexpr int kNoAssociation = 31;

// Whether an address may be opened: http and https addresses, and file://
// addresses of an existing regular file. Nothing else is ever launched.
bool IsOpenableUrl(const std::string& url);

// Opens the address with the desktop's opener, "xdg-open", found on PATH
// and started with the address as its one argument (no shell, no command
// line). Returns kUrlOpened when it was started, kNoAssociation when the
// address is refused or no opener could be started.
int OpenUrl(const std::string& url);

// The text of a launch failure code, as the link reports it.
std::string HyperlinkErrorText(int code);

}  // namespace plat
