/*
 * Builds the overlay text font as 256 consecutive GL display lists, one per character code,
 * starting at m_nFontBase. It makes the first display that has both a canvas and a context
 * current, and releases that context again on every exit after binding. Each printable character
 * is drawn white on black with wx, reduced to a one-bit GL bitmap, and compiled into its list.
 * m_bFontReady is set only when every list has been built.
 */
#include <vector>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>

#include "app/AquariumView.h"
#include "app/DisplayCanvas.h"
#include "platform/GLCurrent.h"
#include "platform/MessageBox.h"

namespace {

// One glyph as a GL bitmap: rows bottom-up, one bit per pixel, MSB first,
// each row padded to a whole byte.
struct Glyph {
    // descent becomes the bitmap's y origin, so each glyph's baseline sits on the raster position.
    int width = 0, height = 0, descent = 0;
    std::vector<GLubyte> bits;
};

Glyph RasteriseGlyph(const wxFont& font, char c) {
    Glyph g;
    wxMemoryDC dc;
    dc.SetFont(font);
    wxCoord w = 0, h = 0, descent = 0;
    dc.GetTextExtent(wxString(c), &w, &h, &descent);
    g.width = std::max(1, w);
    g.height = std::max(1, h);
    g.descent = descent;
    wxBitmap bmp(g.width, g.height, 24);
    dc.SelectObject(bmp);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    dc.SetTextForeground(*wxWHITE);
    dc.DrawText(wxString(c), 0, 0);
    dc.SelectObject(wxNullBitmap);

    const wxImage img = bmp.ConvertToImage();
    // Rows are padded to whole bytes; for example, a glyph 13 pixels wide takes 2 bytes per row.
    const int rowBytes = (g.width + 7) / 8;
    g.bits.assign(static_cast<size_t>(rowBytes) * g.height, 0);
    for (int y = 0; y < g.height; ++y) {
        // wx images run top-down while GL bitmaps run bottom-up, so image row y goes to bitmap row
        // height-1-y.
        const int row = g.height - 1 - y;
        // Smoothed edge pixels at or below the green threshold count as off. For x = 10 the bit
        // goes into byte 1 with mask 0x80 >> 2, which is 0x20.
        for (int x = 0; x < g.width; ++x)
            if (img.GetGreen(x, y) > 110)
                g.bits[static_cast<size_t>(row) * rowBytes + x / 8] |= GLubyte(0x80 >> (x % 8));
    }
    return g;
}

}  // namespace

void CAquariumView::CreateOverlayFont() {
    m_bFontReady = false;
    MonitorRecord* record = nullptr;
    for (int i = 0; i < m_nDisplayCount && !record; ++i)
        if (m_displays[i].hDC && m_displays[i].hRC) record = &m_displays[i];
    if (!record) {
        plat::ShowMessageBox("No valid OpenGL rendering context (hRC) found!");
        return;
    }
    if (!record->hDC->SetCurrent(*record->hRC)) {
        plat::ShowMessageBox("WglMakeCurrent binding failed!");
        return;
    }
    wxFont font(wxFontInfo().Family(wxFONTFAMILY_SWISS).Bold());
    font.SetPixelSize(wxSize(0, 24));
    if (!font.IsOk()) {
        plat::ShowMessageBox("Create Font failed!");
        plat::ReleaseCurrentContext();
        return;
    }
    // Reserves 256 consecutive list names; 0 means the reservation failed.
    m_nFontBase = glGenLists(256);
    if (m_nFontBase == 0) {
        char text[128];
        std::snprintf(text, sizeof text, "glGenLists 失败！错误码：%d", int(glGetError()));
        plat::ShowMessageBox(text);
        plat::ReleaseCurrentContext();
        return;
    }
    // An unpack alignment of 1 matches the byte-padded rows. It is put back to the default of 4
    // afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int c = 0; c < 256; ++c) {
        glNewList(m_nFontBase + c, GL_COMPILE);
        // Codes outside 32..127 still get a list, compiled empty, so calling one draws nothing and
        // leaves the raster position where it is.
        if (c >= 32 && c <= 127) {
            const Glyph g = RasteriseGlyph(font, static_cast<char>(c));
            // The x move equals the glyph's width, so each character advances the raster position
            // for the next one.
            glBitmap(g.width, g.height, 0, static_cast<GLfloat>(g.descent),
                     static_cast<GLfloat>(g.width), 0, g.bits.data());
        }
        glEndList();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    plat::ReleaseCurrentContext();
    m_bFontReady = true;
}
