#pragma once

#include <string>
#include <wx/control.h>

// A link: its address as underlined text, blue, purple once opened, the
// system's highlight colour under the pointer; the hand cursor, the address
// as tooltip, and sized to its text. A click opens the address with the
// system's opener; a failure beeps and says why.
class CHyperLink : public wxControl {
public:
    static const wxColour kLinkColour;
    static const wxColour kVisitedColour;

    // `pos` is the control's top-left corner in its parent; the size follows
    // the text.
    CHyperLink(wxWindow* parent, wxWindowID id, const wxPoint& pos, const std::string& url);

    void SetVisited(bool visited);
    bool IsVisited() const { return m_bVisited; }
    bool IsOverControl() const { return m_bOverControl; }
    const std::string& GetUrl() const { return m_strURL; }

    // The colour the text is drawn in now.
    wxColour TextColour() const;
    void Render(wxDC& dc);

    // For the gallery: show the link as if the pointer rested on it.
    void SetOverControl(bool over);

private:
    void FitToText();
    void OnPaint(wxPaintEvent&);
    void OnEnter(wxMouseEvent&);
    void OnLeave(wxMouseEvent&);
    void OnLeftUp(wxMouseEvent&);

    wxColour m_crHoverColour;
    bool m_bOverControl = false;
    bool m_bVisited = false;
    std::string m_strURL;
    wxFont m_Font;
};
