#pragma once

#include "ui/BackgroundPictures.h"

class CAquariumView;

// The view's main rendering context for the user's pictures: g_hMainRC on
// the first display's canvas.
class ViewMainContext : public MainContext {
public:
    explicit ViewMainContext(CAquariumView& view) : m_view(view) {}
    bool Exists() const override;
    bool MakeCurrent() override;
    void Release() override;

private:
    CAquariumView& m_view;
};
