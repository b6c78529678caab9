#pragma once

#include <string>
#include <utility>
#include <vector>

// A small private-profile (INI) store: "[Section]" headers and "key=value"
// lines. Sections and keys match without regard to letter case; values are
// returned trimmed. Writing a key keeps every other line of the file as it
// was, and creates the file, the section or the key when missing.
namespace plat {

// The value of `key` in `section`, or `def` when the file, the section or the
// key is missing.
std::string ReadProfileString(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& def = "");

using ProfileEntries = std::vector<std::pair<std::string, std::string>>;

// Every key of `section` with its value, in file order, from one read of the
// file; of a key given twice only the first, as ReadProfileString sees it.
ProfileEntries ReadProfileSection(const std::string& path, const std::string& section);

// Stores `value` under `key`. Returns false when the file cannot be written or
// the value holds a line break (which would forge further keys).
bool WriteProfileString(const std::string& path, const std::string& section,
                        const std::string& key, const std::string& value);

// The leading decimal integer of a text, as the C runtime's atoi reads it
// (optional blanks and sign, then digits; no digits gives 0), independent of
// the current locale and saturated instead of overflowing.
int ParseLeadingInt(const std::string& text);

}  // namespace plat
