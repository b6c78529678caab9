#include "scenery/RippleEffect.h"

bool CRippleEffect::Init(int width, int height) {
    if (width < 1 || height < 1) return false;
    m_nWidth = width;
    m_nHeight = height;
    return true;
}

void CRippleEffect::AddRipple(int, int) {}
