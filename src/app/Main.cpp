#include <cstdlib>

#include "app/AquariumApp.h"

// Debian's wx draws GL through GLX only; Wayland desktops run us on XWayland.
int main(int argc, char** argv) {
    setenv("GDK_BACKEND", "x11", 1);
    return wxEntry(argc, argv);
}

wxIMPLEMENT_APP_NO_MAIN(CAquariumApp);
