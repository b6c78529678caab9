#pragma once

#include <initializer_list>
#include <string>

namespace plat {

// Short-lived files that a terminating signal must not leave behind. While
// an instance lives, SIGTERM, SIGINT or SIGHUP first removes its files and
// then ends the program as that signal would have, at once. A signal the
// program was started with ignored (nohup) stays ignored.
class ScopedTempFiles {
public:
    explicit ScopedTempFiles(std::initializer_list<std::string> paths);
    ~ScopedTempFiles();
    ScopedTempFiles(const ScopedTempFiles&) = delete;
    ScopedTempFiles& operator=(const ScopedTempFiles&) = delete;

private:
    int m_first = 0, m_count = 0;
};

}  // namespace plat
