/*
 * Reaches the GTK window behind a wx top-level window and passes it window-manager hints. Each
 * call returns without acting when no GTK window is found. The program name and default icons
 * apply to the whole process, and the other hints apply to one window. PumpEventsUntil polls the
 * wx event loop with 5 ms sleeps.
 */
#include "platform/Windowing.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/iconbndl.h>
#include <wx/time.h>
#include <wx/toplevel.h>

namespace plat {
namespace {

// Null for a null window or a handle that is not a GtkWindow.
GtkWindow* NativeWindow(wxTopLevelWindow* window) {
    GtkWidget* widget = window ? window->GetHandle() : nullptr;
    return widget && GTK_IS_WINDOW(widget) ? GTK_WINDOW(widget) : nullptr;
}

}  // namespace

void NameProgramWindows() {
    g_set_prgname("vantrel");
    gdk_set_program_class("Vantrel");
}

void SetProgramIcon(const wxIconBundle& icons) {
    // The list only borrows the pixbufs, so freeing the list alone leaves them intact.
    GList* pixbufs = nullptr;
    for (std::size_t i = 0; i < icons.GetIconCount(); ++i)
        pixbufs = g_list_append(pixbufs, icons.GetIconByIndex(i).GetPixbuf());
    // The toolkit keeps its own references to the pictures.
    gtk_window_set_default_icon_list(pixbufs);
    g_list_free(pixbufs);
}

void SetListed(wxTopLevelWindow* window, bool listed) {
    GtkWindow* native = NativeWindow(window);
    if (!native) return;
    gtk_window_set_skip_taskbar_hint(native, !listed);
    gtk_window_set_skip_pager_hint(native, !listed);
}

void CoverMonitor(wxTopLevelWindow* window, int monitor) {
    GtkWindow* native = NativeWindow(window);
    if (!native) return;
    GdkScreen* screen = gtk_window_get_screen(native);
    // An index the system no longer knows (a monitor unplugged during
    // start-up) would be refused by GTK; the window then keeps its place.
    if (monitor < 0 || monitor >= gdk_display_get_n_monitors(gdk_screen_get_display(screen)))
        return;
    gtk_window_fullscreen_on_monitor(native, screen, monitor);
}

bool PumpEventsUntil(const std::function<bool()>& ready, int timeoutMs) {
    // Ready is tested before the deadline, so a condition that already holds returns true even
    // with a timeout of 0.
    const wxLongLong end = wxGetLocalTimeMillis() + timeoutMs;
    while (!ready()) {
        if (wxGetLocalTimeMillis() >= end) return false;
        if (wxTheApp) wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return true;
}

void TakeFocus(wxTopLevelWindow* window, wxWindow* child) {
    GtkWindow* native = NativeWindow(window);
    if (!native) return;
    GdkWindow* gdkWindow = gtk_widget_get_window(GTK_WIDGET(native));
    // On X11 the server's own time is used; elsewhere GDK_CURRENT_TIME.
    const guint32 now = gdkWindow && GDK_IS_X11_WINDOW(gdkWindow)
                            ? gdk_x11_get_server_time(gdkWindow)
                            : GDK_CURRENT_TIME;
    gtk_window_present_with_time(native, now);
    if (child) child->SetFocus();
}

void PlaceAbove(wxTopLevelWindow* dialog, wxTopLevelWindow* owner) {
    GtkWindow* native = NativeWindow(dialog);
    GtkWindow* nativeOwner = NativeWindow(owner);
    if (native && nativeOwner && native != nativeOwner)
        gtk_window_set_transient_for(native, nativeOwner);
    if (!dialog || !owner) return;
    const int index = wxDisplay::GetFromWindow(owner);
    // A monitor that cannot be found falls back to display 0. For a 1920×1080 monitor at x 1920
    // and a 400×300 dialog, the dialog moves to 2680, 390.
    const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : unsigned(index)).GetGeometry();
    const wxSize size = dialog->GetSize();
    dialog->Move(area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2);
}

}  // namespace plat
