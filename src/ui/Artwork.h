#pragma once

#include <wx/bitmap.h>
#include <wx/cursor.h>

// The program's own small pictures: the popup menu icons (24 x 24) and the
// tool cursors, painted in code so they stay sharp and consistent.
namespace art {

// The menu icon with the given resource id (133 Feed, 160 Touch, 232 Ripple,
// 134 Zoom In, 135 Zoom Out, 180 Add/Delete, 137 Settings, 253 Music,
// 374 Background, 175 Exit). An unknown id gives an empty bitmap.
wxBitmap MenuIcon(int id);

// The tool cursor with the given resource id (158/159 Touch, 163/164 Feed,
// 167/177 Zoom In, 169/178 Zoom Out, 234 Ripple, 249-252 camera). The second
// of each pair is the cursor while the button is held. Unknown ids give an
// invalid cursor.
wxCursor ToolCursor(int id);

}  // namespace art
