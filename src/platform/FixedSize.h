#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

namespace plat {

// Makes `window` exactly `size` pixels and not resizable. GTK sizes a window
// that cannot be resized by what its contents ask for, which for a window
// that paints itself is nothing; and a resizable window without decorations
// gets a frame from some window managers. So the window asks for its size.
void FixWindowSize(wxTopLevelWindow* window, const wxSize& size);

}  // namespace plat
