/*
 * Sets the wx client size with equal minimum and maximum hints, then asks GTK itself for that size
 * and turns off resizing.
 */
#include "platform/FixedSize.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

namespace plat {

void FixWindowSize(wxTopLevelWindow* window, const wxSize& size) {
    if (!window) return;
    window->SetClientSize(size);
    window->SetSizeHints(size, size);
    if (auto* widget = static_cast<GtkWidget*>(window->GetHandle())) {
        gtk_widget_set_size_request(widget, size.x, size.y);
        gtk_window_set_resizable(GTK_WINDOW(widget), FALSE);
    }
}

}  // namespace plat
