#pragma once

#include <functional>
#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/graphics.h>
#include <wx/image.h>

// The program's own small pictures: the popup menu icons (24 x 24) and the
// tool cursors, painted in code so they stay sharp and consistent.
namespace art {

// The menu icon with the given resource id (133 Feed, 160 Touch, 232 Ripple,
// 134 Zoom In, 135 Zoom Out, 180 Add/Delete, 137 Settings, 253 Music,
// 374 Background, 175 Exit). An unknown id gives an empty bitmap.
wxBitmap MenuIcon(int id);

// A transparent picture of width x height painted by `painter` with
// anti-aliasing; the same inputs always give the same pixels.
wxImage Draw(int width, int height, const std::function<void(wxGraphicsContext&)>& painter);

// The hand the dialogs show over their clickable controls.
inline constexpr int kHandCursorId = 281;

// The tool cursor with the given resource id (158/159 Touch, 163/164 Feed,
// 167/177 Zoom In, 169/178 Zoom Out, 234 Ripple, 249-252 camera, 281 the
// dialogs' hand). The second
// of each pair is the cursor while the button is held. Unknown ids give an
// invalid cursor.
wxCursor ToolCursor(int id);

}  // namespace art
