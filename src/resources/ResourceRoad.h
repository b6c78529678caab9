#pragma once

#include <functional>
#include <string>

// The road of a built-in asset: its stored bytes are written to a short-lived
// file D + N + ".ad" in the private temporary directory D, restored beside it
// as D + N + ".bmp" (".wav" for "Music"), read from there, and both files are
// deleted at once.

// Writes resource `id` to dir + name + ".ad" and restores it. Returns 1 when
// the resource exists (whether or not the files could be made), 0 when not.
int ExtractRcadResource(int id, const std::string& dir, const std::string& name);

// Restores dir + name + ".ad" into dir + name + RestoredExtension(name).
// A file that cannot be opened is reported and the asset skipped; false then.
bool UnscrambleTempFile(const std::string& dir, const std::string& name);

// ".wav" for exactly "Music", ".bmp" for every other name.
std::string RestoredExtension(const std::string& name);

// Deletes the file; a failure is ignored.
void DeleteTempFile(const std::string& path);

bool FileExists(const std::string& path);

// The whole road for one asset: extract, hand the restored file's path to
// `load`, delete both files. Nothing happens without a temporary directory.
void LoadBuiltinAsset(int id, const std::string& name, const std::function<void(const std::string&)>& load);
