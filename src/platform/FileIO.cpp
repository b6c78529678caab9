/*
 * Opens, reads and creates files with plain POSIX calls. OpenRegularFile refuses anything but a
 * regular file, and ReadRegularFile reads through it in 64 KiB pieces up to a byte limit.
 * CreateExclusive and WriteAll are the writing side and retry when a signal interrupts a write.
 */
#include "platform/FileIO.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

int OpenRegularFile(const std::string& path, Links links) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer until the type has been
    // checked.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0));
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    // Blocking mode is restored so that later reads wait for data as usual.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool ReadRegularFile(const std::string& path, std::vector<std::uint8_t>& out, std::size_t limit, Links links) {
    const int fd = OpenRegularFile(path, links);
    if (fd < 0) return false;
    out.clear();
    struct stat st;
    // The stat size only sizes the reservation. The loop below enforces the limit because the file
    // may grow while it is read.
    if (fstat(fd, &st) == 0 && static_cast<std::uint64_t>(st.st_size) <= limit)
        out.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        // The check runs before appending. On failure, `out` keeps the bytes read up to that
        // point.
        if (out.size() + static_cast<std::size_t>(n) > limit) {
            errno = EFBIG;
            ok = false;
            break;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
    close(fd);
    return ok;
}

int CreateExclusive(const std::string& path) {
    // Unlinking first lets O_EXCL succeed while still refusing any file or link created in
    // between.
    unlink(path.c_str());
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace plat
