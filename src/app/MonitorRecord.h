#pragma once

#include <string>

class wxFrame;
class CDisplayCanvas;
class wxGLContext;

struct ScreenRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// One display: where it lies, its window, canvas and rendering context.
struct MonitorRecord {
    int hMonitor = 0;          // index of the display as the system reports it
    std::string szDevice;      // the display's name
    ScreenRect rcMonitor;      // in virtual-screen coordinates; the window covers it
    ScreenRect rcWork;         // kept, not used
    bool bPrimary = false;
    wxFrame* hWnd = nullptr;        // the borderless window over the display
    CDisplayCanvas* hDC = nullptr;  // the GL canvas filling that window
    wxGLContext* hRC = nullptr;     // its rendering context
    int nWidth = 0, nHeight = 0;
};

constexpr int kMaxDisplays = 16;
