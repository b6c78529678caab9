#pragma once

#include <string>

// One running copy per settings file: an advisory lock on a file in the
// private directory, beside the settings it protects (two accounts over one
// home, or one cache folder reached from two homes, still meet there). The
// system drops the lock when the process ends, however it ends.
namespace plat {

class InstanceLock {
public:
    // Tries to take the lock in `dir` (which ends in '/').
    explicit InstanceLock(const std::string& dir);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool Held() const { return m_fd >= 0; }
    // Another copy holds it. A lock file that cannot be made at all (a
    // directory in its place) is not taken as another copy.
    bool Busy() const { return m_busy; }

private:
    int m_fd = -1;
    bool m_busy = false;
};

// True when another copy of the program runs on this user's private
// directory. The first caller keeps the lock until the process ends; with no
// private directory there is nothing to share, and start-up fails later.
bool AnotherInstanceRunning();

}  // namespace plat
