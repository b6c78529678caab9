#include <cstdlib>

#include "app/AquariumApp.h"
#include "platform/MessageBox.h"

// Debian's wx draws GL through GLX only; Wayland desktops run us on XWayland.
int main(int argc, char** argv) {
    setenv("GDK_BACKEND", "x11", 1);
    plat::InstallAssertionHandler();
    return wxEntry(argc, argv);
}

wxIMPLEMENT_APP_NO_MAIN(CAquariumApp);
