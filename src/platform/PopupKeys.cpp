#include "platform/PopupKeys.h"

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <wx/window.h>

namespace plat {
namespace {

gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer data) {
    // Every key is the popup's while it is shown; only Esc does something.
    if (event->keyval == GDK_KEY_Escape) (*static_cast<std::function<void()>*>(data))();
    return TRUE;
}

void Forget(gpointer data, GClosure*) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

void WatchPopupEscape(wxWindow* popup, std::function<void()> onEscape) {
    GtkWidget* widget = popup ? static_cast<GtkWidget*>(popup->GetHandle()) : nullptr;
    if (!widget) return;
    g_signal_connect_data(widget, "key-press-event", G_CALLBACK(OnKeyPress),
                          new std::function<void()>(std::move(onEscape)), Forget, GConnectFlags(0));
}

}  // namespace plat
