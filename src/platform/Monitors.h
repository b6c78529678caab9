#pragma once

#include <string>
#include <vector>

namespace plat {

struct MonitorInfo {
    int x = 0, y = 0, width = 0, height = 0;              // the whole display
    int workX = 0, workY = 0, workWidth = 0, workHeight = 0;  // less panels and docks
    bool primary = false;
    std::string name;
};

// The connected displays in the order the system reports them.
std::vector<MonitorInfo> EnumerateMonitors();

// Width and height of the primary display.
void PrimaryScreenSize(int* width, int* height);

}  // namespace plat
