#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

// Paints into a fresh w x h picture filled with magenta (a colour no control
// uses), and returns it as an image to read pixels from.
inline wxImage PaintInto(int w, int h, const std::function<void(wxDC&)>& paint) {
    wxBitmap bmp(w, h, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
        paint(dc);
    }
    return bmp.ConvertToImage();
}

inline std::string At(const wxImage& img, int x, int y) {
    return std::to_string(img.GetRed(x, y)) + "," + std::to_string(img.GetGreen(x, y)) + "," +
           std::to_string(img.GetBlue(x, y));
}

// Whether the pixel is within `tolerance` of r, g, b in every channel (edges
// of drawn shapes are smoothed).
inline bool Near(const wxImage& img, int x, int y, int r, int g, int b, int tolerance = 24) {
    return std::abs(img.GetRed(x, y) - r) <= tolerance && std::abs(img.GetGreen(x, y) - g) <= tolerance &&
           std::abs(img.GetBlue(x, y) - b) <= tolerance;
}

// A hidden frame the controls under test live in.
struct Host {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "paint test");
    ~Host() { frame->Destroy(); }
};
