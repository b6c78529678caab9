#pragma once

#include <wx/bitmap.h>

// The dialogs' own pictures, painted in code at first use and kept for the
// rest of the run; the same build always paints the same pixels.
//   bitmaps 142 close bar, 143/144/147 caption band (left end, middle tile,
//           right end), 148 frame tile, 272 brushed-metal background
//           (1500 x 512), 274/275 check box empty/ticked, 276/277 radio
//           green/grey, 424 the "about" label;
//   icons   138 about, 183/184 own picture off/on, 389 add, 390 remove,
//           391 remove all, 392 play, 393 stop.
// An unknown id gives an invalid bitmap, which draws nothing.
namespace art {

wxBitmap DialogBitmap(int id);
wxBitmap DialogIcon(int id);

}  // namespace art
