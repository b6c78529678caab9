#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// File access for paths we do not control: only regular files are read (a
// FIFO or device named like a settings file or a picture would block or
// never end), and our own files are created afresh, never through a link.
namespace plat {

// Whether a symbolic link as the last part of a path is followed: a user's
// picture may well be reached through one; a file of ours never is.
enum class Links { Follow, Refuse };

// Opens `path` for reading when it is a regular file; -1 otherwise (errno
// EINVAL for a FIFO, device, socket or directory). The open itself cannot
// block: it is non-blocking until the type is known.
int OpenRegularFile(const std::string& path, Links links = Links::Follow);

// The whole regular file; false when it cannot be read or exceeds `limit`.
bool ReadRegularFile(const std::string& path, std::vector<std::uint8_t>& out, std::size_t limit,
                     Links links = Links::Follow);

// Removes whatever an earlier run left at `path`, then creates the file
// exclusively (O_EXCL, O_NOFOLLOW), readable and writable by us alone.
int CreateExclusive(const std::string& path);

bool WriteAll(int fd, const void* data, std::size_t size);

}  // namespace plat
