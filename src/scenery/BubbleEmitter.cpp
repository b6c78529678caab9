#include "scenery/BubbleEmitter.h"

#include <algorithm>

bool CBubbleEmitter::Init(int count) {
    m_nCount = std::max(0, std::min(count, 1000));
    return true;
}

void CBubbleEmitter::Render(int count, bool, int) {
    m_nCount = std::max(0, std::min(count, 1000));
}
