// The dialogs' drawing costs, on the X display in DISPLAY: one repaint of a
// dragged slider, of a hovered and focused button, and of a whole skinned
// window (caption band, title, close bar and frame) at the Settings size;
// then from the Settings command (show and centre the hidden dialog) to the
// dialog's first paint, and the same for Add/Delete Fish, which is made anew
// for each use; and the Settings dialog's creation, which the start-up pays
// before the first frame. Prints median times; asserts nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>

#include "ui/HoverButton.h"
#include "ui/AddFishDlg.h"
#include "ui/ModelessDialogs.h"
#include "ui/SettingsDlg.h"
#include "ui/SkinSlider.h"

namespace {

using Clock = std::chrono::steady_clock;

double MedianMicros(int runs, const std::function<void()>& work) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        t.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

void Repaint(const char* what, int w, int h, const std::function<void(wxDC&)>& render) {
    wxBitmap bmp(w, h, 24);
    wxMemoryDC dc(bmp);
    std::printf("%-42s %9.1f us\n", what, MedianMicros(101, [&] { render(dc); }));
}

// Time from showing `dlg` to the end of its first paint.
double ShowToFirstPaint(wxDialog* dlg) {
    bool painted = false;
    dlg->Bind(wxEVT_PAINT, [&painted](wxPaintEvent& e) {
        e.Skip();
        painted = true;
    });
    const auto start = Clock::now();
    dlg->CentreOnScreen();
    dlg->Show();
    dlg->Raise();
    while (!painted) wxTheApp->Yield(true);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    dlg->Hide();
    return ms;
}

void Run() {
    auto* host = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* slider = new CSkinSlider(host, wxID_ANY, wxRect(0, 0, 222, 26));
    slider->SetRange(0, 100);
    slider->SetPos(60);
    slider->SetDraggingForPicture(true);
    Repaint("dragged slider 222 x 26", 222, 26, [&](wxDC& dc) { slider->Render(dc); });

    auto* button = new CHoverButton(host, wxID_ANY, "Add Music", wxRect(0, 0, 116, 24));
    button->SetIcon(389, 389, 32, 32);
    button->SetStateForPicture(true, false, true);
    Repaint("hovered button 116 x 24 with icon", 116, 24, [&](wxDC& dc) { button->Render(dc); });

    // The dialog is made at start-up, before the first frame: the first one
    // made in the process pays for the toolkit's first use of every kind of
    // control, later ones show the dialog's own cost.
    float lightPhase = 0, backPhase = 0;
    bool stopOwn = false;
    const auto makeSettings = [&] { return new CSettingsDlg({lightPhase, backPhase, stopOwn, [](int) {}}); };
    const auto made = Clock::now();
    auto* settings = makeSettings();
    std::printf("%-42s %9.1f ms\n", "Settings dialog created, first in process",
                std::chrono::duration<double, std::milli>(Clock::now() - made).count());
    std::printf("%-42s %9.1f ms\n", "Settings dialog created again",
                MedianMicros(5, [&] { makeSettings()->Destroy(); }) / 1000.0);
    const wxSize size = settings->GetClientSize();
    Repaint("skinned Settings window 1276 x 540", size.x, size.y, [&](wxDC& dc) { settings->Render(dc); });

    std::vector<double> show, fish;
    for (int i = 0; i < 7; ++i) {
        show.push_back(ShowToFirstPaint(settings));
        CAddFishDlg dlg;
        fish.push_back(ShowToFirstPaint(&dlg));
    }
    std::sort(show.begin(), show.end());
    std::sort(fish.begin(), fish.end());
    std::printf("%-42s %9.1f ms\n", "Settings command to first paint", show[show.size() / 2]);
    std::printf("%-42s %9.1f ms\n", "Add/Delete Fish made, shown, painted", fish[fish.size() / 2]);
    settings->Destroy();
    host->Destroy();
}

}  // namespace

int main(int argc, char** argv) {
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::printf("no display: dialog benchmarks skipped\n");
        return 0;
    }
    wxInitAllImageHandlers();
    Run();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
