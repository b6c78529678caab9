/*
 * Lets the picture code use the view's main rendering context, which exists once g_hMainRC and
 * m_mainDisplay's device context are both set.
 */
#include "app/ViewMainContext.h"

#include "app/AquariumView.h"
#include "platform/GLCurrent.h"

bool ViewMainContext::Exists() const { return g_hMainRC && m_view.m_mainDisplay.hDC; }

bool ViewMainContext::MakeCurrent() { return m_view.MakeMainContextCurrent(); }

void ViewMainContext::Release() { plat::ReleaseCurrentContext(); }
