/*
 * Holds a non-blocking exclusive flock for as long as the descriptor stays open.
 * AnotherInstanceRunning uses one function-static lock, so the lock is taken only on the first
 * call.
 */
#include "platform/InstanceLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/TempDir.h"

namespace plat {

InstanceLock::InstanceLock(const std::string& dir) {
    const int fd = open((dir + "Kestrune.lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_fd = fd;
        return;
    }
    // Only EWOULDBLOCK counts as busy; any other failure leaves Held and Busy both false.
    m_busy = errno == EWOULDBLOCK;
    close(fd);
}

InstanceLock::~InstanceLock() {
    if (m_fd >= 0) close(m_fd);
}

bool AnotherInstanceRunning() {
    const std::string dir = GetTempDirectory();
    if (dir.empty()) return false;
    static const InstanceLock lock(dir);
    return lock.Busy();
}

}  // namespace plat
