#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ProfileDocument.h"

// The private-profile (INI) file on disk. Each call reads the file once and
// rewrites it at most once, in one step (a new file renamed over the old), so
// a crash never leaves half a settings file. Only a regular file is read: a
// FIFO or device in its place reads as unreadable and is never written over.
namespace plat {

enum class ProfileRead { Read, Missing, Unreadable };

ProfileRead LoadProfile(const std::string& path, ProfileDocument& out);

// Writes the document's text to `path`: through `path` + ".tmp", created
// exclusively (never through a planted link), given the old file's mode, and
// renamed over the old file. On failure the temporary file is removed and
// the old file stays as it was.
bool SaveProfile(const std::string& path, const ProfileDocument& document);

// The value of `key` in `section`, or `def` when the file, the section or the
// key is missing.
std::string ReadProfileString(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& def = "");

using ProfileEntries = std::vector<std::pair<std::string, std::string>>;

// Stores every entry in `section` in one rewrite: existing keys in place,
// new ones after the section's last line in the given order. Nothing is
// written when the file already holds these values. False when the file
// cannot be read or written, or an entry is refused (see ProfileDocument::Set;
// then nothing is written).
bool WriteProfileKeys(const std::string& path, const std::string& section, const ProfileEntries& entries);

bool WriteProfileString(const std::string& path, const std::string& section,
                        const std::string& key, const std::string& value);

// The leading decimal integer of a text, as the C runtime's atoi reads it
// (optional blanks and sign, then digits; no digits gives 0), independent of
// the current locale and saturated instead of overflowing.
int ParseLeadingInt(const std::string& text);

}  // namespace plat
