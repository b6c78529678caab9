#include "platform/MessageBox.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <unistd.h>
#include <wx/debug.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "platform/Windowing.h"

namespace plat {
namespace {
std::vector<std::string> g_recorded;
wxWeakRef<wxTopLevelWindow> g_home;

// Our dialogs in the order they were last activated, the latest at the end.
class DialogActivations : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() != wxEVT_ACTIVATE) return Event_Skip;
        if (!static_cast<wxActivateEvent&>(event).GetActive()) return Event_Skip;
        if (auto* dialog = wxDynamicCast(event.GetEventObject(), wxDialog)) {
            Forget(dialog);
            m_order.emplace_back(dialog);
        }
        return Event_Skip;
    }

    // The shown dialog activated last, or null.
    wxDialog* LastShown() {
        Forget(nullptr);
        for (auto it = m_order.rbegin(); it != m_order.rend(); ++it)
            if ((*it)->IsShown()) return it->get();
        return nullptr;
    }

private:
    // Drops `dialog` and every entry whose dialog is gone.
    void Forget(wxDialog* dialog) {
        m_order.erase(std::remove_if(m_order.begin(), m_order.end(),
                                     [dialog](const wxWeakRef<wxDialog>& d) { return !d || d == dialog; }),
                      m_order.end());
    }

    std::vector<wxWeakRef<wxDialog>> m_order;
};

DialogActivations* g_activations = nullptr;

// The window a box belongs to: the innermost shown modal dialog, else the
// dialog activated last, else any shown dialog, else the home window.
wxTopLevelWindow* BoxOwner() {
    wxDialog* shown = nullptr;
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it) {
        auto* dialog = wxDynamicCast(*it, wxDialog);
        if (!dialog || !dialog->IsShown()) continue;
        if (dialog->IsModal()) return dialog;
        if (!shown) shown = dialog;
    }
    if (wxDialog* last = g_activations ? g_activations->LastShown() : nullptr) return last;
    if (shown) return shown;
    return g_home && g_home->IsShown() ? g_home.get() : nullptr;
}

// The rectangle a box is centred on: its parent's, frame included, or
// without a parent the primary monitor's.
GdkRectangle CentreArea(GtkWindow* parent, GdkDisplay* display) {
    GdkRectangle area = {0, 0, 0, 0};
    if (GdkWindow* window = parent ? gtk_widget_get_window(GTK_WIDGET(parent)) : nullptr) {
        gdk_window_get_frame_extents(window, &area);
        return area;
    }
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (!monitor) monitor = gdk_display_get_monitor(display, 0);
    if (monitor) gdk_monitor_get_geometry(monitor, &area);
    return area;
}

// Places `box` in the middle of its parent or of the primary monitor. The
// position is computed here, not left to GTK: GTK's own centring on the
// parent put a box raised during start-up in the screen's corner under
// openbox.
void Centre(GtkWindow* box, GtkWindow* parent) {
    const GdkRectangle area = CentreArea(parent, gtk_widget_get_display(GTK_WIDGET(box)));
    GtkRequisition size;
    gtk_widget_get_preferred_size(GTK_WIDGET(box), nullptr, &size);
    // The middle of the box, its frame included, is the point placed.
    gtk_window_set_gravity(box, GDK_GRAVITY_CENTER);
    gtk_window_move(box, area.x + (area.width - size.width) / 2, area.y + (area.height - size.height) / 2);
}

void ShowBox(const std::string& text, const std::string& caption) {
    wxWeakRef<wxTopLevelWindow> owner = BoxOwner();
    GtkWidget* ownerWidget = owner ? owner->GetHandle() : nullptr;
    GtkWindow* parent = ownerWidget && GTK_IS_WINDOW(ownerWidget) ? GTK_WINDOW(ownerWidget) : nullptr;
    DebugOutput("message box " + caption + "|" + text + " over " +
                (owner ? owner->GetTitle().utf8_string() : std::string("nothing")));
    GtkWidget* widget = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_OTHER, GTK_BUTTONS_OK,
                                               "%s", text.c_str());
    GtkWindow* box = GTK_WINDOW(widget);
    gtk_window_set_title(box, caption.c_str());
    // Nothing of ours to stand on: above everything, so it is seen.
    if (!parent) gtk_window_set_keep_above(box, TRUE);
    Centre(box, parent);
    // The box answers what the user just did: stamped with the present
    // time, managers that guard against focus stealing give it the focus.
    gtk_widget_realize(widget);
    GdkWindow* gdkWindow = gtk_widget_get_window(widget);
    if (gdkWindow && GDK_IS_X11_WINDOW(gdkWindow))
        gdk_x11_window_set_user_time(gdkWindow, gdk_x11_get_server_time(gdkWindow));
    gtk_dialog_run(GTK_DIALOG(widget));
    gtk_widget_destroy(widget);
    // Some managers hand the focus to the window below instead of the one
    // the box belonged to.
    if (parent && owner) TakeFocus(owner.get(), nullptr);
}

}  // namespace

void ShowMessageBox(const std::string& text, const std::string& caption) {
    if (const char* mode = std::getenv("VANTREL_TEST_MESSAGES"); mode && *mode) {
        const std::string line = caption + "|" + text;
        if (std::string(mode) == "record") {
            g_recorded.push_back(line);
        } else {
            std::ofstream(mode, std::ios::app) << line << "\n";
        }
        return;
    }
    // Without a display (the toolkit never started) there is nothing to show
    // a box on: the message goes to the error output instead.
    if (!gdk_display_get_default()) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return;
    }
    ShowBox(text, caption);
}

void SetMessageBoxHome(wxTopLevelWindow* window) {
    g_home = window;
    if (!g_activations) {
        g_activations = new DialogActivations();
        wxEvtHandler::AddFilter(g_activations);
    }
}

std::vector<std::string> TakeRecordedMessages() {
    std::vector<std::string> out;
    out.swap(g_recorded);
    return out;
}

bool DebugEnabled() {
    static const bool enabled = std::getenv("VANTREL_DEBUG") != nullptr;
    return enabled;
}

void DebugOutput(const std::string& line) {
    if (DebugEnabled()) std::fprintf(stderr, "%s\n", line.c_str());
}

void InstallAssertionHandler() {
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func,
                          const wxString& cond, const wxString& msg) {
        const std::string text = wxString::Format("%s(%d): assert \"%s\" failed in %s(): %s", file,
                                                  line, cond, func, msg)
                                     .ToStdString();
        // The debug output is the standard error too: one line serves both.
        std::fprintf(stderr, "%s\n", text.c_str());
        if (const char* status = std::getenv("VANTREL_TEST_STATUS"); status && *status) {
            std::fflush(nullptr);
            _exit(kAssertionExitCode);
        }
    });
}

}  // namespace plat
