/*
 * Copies each display that wxDisplay reports as valid into a MonitorInfo, with its full geometry,
 * its client area and whether it is primary. PrimaryScreenSize picks the primary entry from that
 * list.
 */
#include "platform/Monitors.h"

#include <wx/display.h>

namespace plat {

std::vector<MonitorInfo> EnumerateMonitors() {
    std::vector<MonitorInfo> out;
    const unsigned count = wxDisplay::GetCount();
    for (unsigned i = 0; i < count; ++i) {
        wxDisplay d(i);
        if (!d.IsOk()) continue;
        const wxRect g = d.GetGeometry(), w = d.GetClientArea();
        MonitorInfo m;
        m.x = g.x, m.y = g.y, m.width = g.width, m.height = g.height;
        m.workX = w.x, m.workY = w.y, m.workWidth = w.width, m.workHeight = w.height;
        m.primary = d.IsPrimary();
        m.name = d.GetName().ToStdString();
        // An unnamed display is named by its index plus one, so index 0 gives "DISPLAY1".
        if (m.name.empty()) m.name = "DISPLAY" + std::to_string(i + 1);
        out.push_back(m);
    }
    return out;
}

void PrimaryScreenSize(int* width, int* height) {
    for (const MonitorInfo& m : EnumerateMonitors()) {
        if (m.primary) {
            *width = m.width;
            *height = m.height;
            return;
        }
    }
    // When no display is marked primary, the size comes from wxDisplaySize.
    wxDisplaySize(width, height);
}

}  // namespace plat
