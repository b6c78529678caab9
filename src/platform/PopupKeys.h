#pragma once

#include <functional>

class wxWindow;

namespace plat {

// Calls `onEscape` when Esc is pressed while `popup` (a shown popup window)
// holds the keyboard. A popup window has no focus widget of its own that
// the GUI library would give keys to, so its toplevel's key signal is
// watched directly. The watch ends with the window.
void WatchPopupEscape(wxWindow* popup, std::function<void()> onEscape);

}  // namespace plat
