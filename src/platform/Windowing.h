#pragma once

#include <functional>

class wxIconBundle;
class wxTopLevelWindow;
class wxWindow;

// What a desktop's window manager must be told so that the aquarium behaves
// like a full-screen program: each display window over its whole monitor,
// panels included, the keys going to it, and dialogs kept above it. Without
// a window manager these requests are simply not acted on and the windows
// keep the positions and sizes they were created with.
namespace plat {

// Gives every window of the program the class "vantrel" / "Vantrel",
// whatever name it was started under, so that desktops recognise and group
// its windows. Call it before the first window is made.
void NameProgramWindows();

// The icon of every window of the program that has none of its own, the
// message boxes among them: without one some managers draw an empty square
// in the title bar. Call it before the first window is made.
void SetProgramIcon(const wxIconBundle& icons);

// Lists `window` in the desktop's window switcher (Alt+Tab), pager and
// taskbar, or keeps it out of all three. Call it before the first Show.
void SetListed(wxTopLevelWindow* window, bool listed);

// Asks for `window` to be full screen on the monitor with index `monitor`
// (the index the monitor enumeration gives). Call it before the first Show.
void CoverMonitor(wxTopLevelWindow* window, int monitor);

// Runs the event loop until `ready` holds or `timeoutMs` has passed; true
// when it holds. Under a window manager a new window reaches the screen a
// while after it is shown, once the manager has mapped it.
bool PumpEventsUntil(const std::function<bool()>& ready, int timeoutMs);

// Raises `window`, asks for the input focus with a current timestamp (a
// request without one is ignored by managers that guard against focus
// stealing) and gives the keyboard focus to `child` inside it.
void TakeFocus(wxTopLevelWindow* window, wxWindow* child);

// Keeps `dialog` above `owner` for as long as it is shown (the manager
// stacks a transient window above the full-screen one it belongs to and
// hands the focus back to it when the dialog closes), centred on the
// owner's monitor.
void PlaceAbove(wxTopLevelWindow* dialog, wxTopLevelWindow* owner);

}  // namespace plat
