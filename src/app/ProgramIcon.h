#pragma once

#include <wx/iconbndl.h>

// The program's icon, as the desktop shows it in its window switcher and
// taskbar: a fish in open water, painted at the sizes desktops ask for.
wxIconBundle ProgramIcon();
