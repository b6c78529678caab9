#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// A fresh private cache directory for one test: XDG_CACHE_HOME points into
// it, so the settings file and temporary assets never touch the real home.
class TempHome {
public:
    TempHome() {
        char tmpl[] = "/tmp/vantrel-test-XXXXXX";
        root_ = mkdtemp(tmpl);
        setenv("XDG_CACHE_HOME", root_.c_str(), 1);
    }
    ~TempHome() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::string& root() const { return root_; }

private:
    std::string root_;
};
