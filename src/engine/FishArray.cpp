/*
 * Implements the fish array through the FishClassInfo given to SetClass. Every allocation,
 * construction, relocation and destruction uses that class's size, alignment and functions.
 * SetSize handles four cases: emptying, first allocation, resizing within capacity, and regrowth
 * into new storage.
 */
#include "engine/FishArray.h"

#include <algorithm>

CFishArray::~CFishArray() { RemoveAll(); }

void CFishArray::SetClass(const FishClassInfo* cls) {
    // The class can change only while there are no elements and no storage. Shrinking to 0 frees
    // the storage, so after that the class can be set again.
    if (m_nSize == 0 && !m_pData) m_pClass = cls;
}

unsigned char* CFishArray::Allocate(int count) const {
    const std::size_t bytes = static_cast<std::size_t>(count) * m_pClass->size;
    return static_cast<unsigned char*>(::operator new(bytes, std::align_val_t(m_pClass->align)));
}

void CFishArray::Free(unsigned char* data) const {
    ::operator delete(data, std::align_val_t(m_pClass->align));
}

void CFishArray::Construct(int from, int to) {
    // In index order: each constructor draws random numbers.
    for (int i = from; i < to; ++i) m_pClass->construct(Element(i));
}

void CFishArray::Destroy(int from, int to) {
    for (int i = from; i < to; ++i) m_pClass->destroy(Element(i));
}

void CFishArray::SetSize(int count) {
    if (!m_pClass) return;
    // A negative count empties the array, like 0.
    count = std::max(count, 0);
    if (count == 0) {
        if (m_pData) {
            Destroy(0, m_nSize);
            Free(m_pData);
            m_pData = nullptr;
        }
        m_nSize = m_nCapacity = 0;
        return;
    }
    if (!m_pData) {
        m_pData = Allocate(count);
        m_nSize = m_nCapacity = count;
        Construct(0, count);
        return;
    }
    if (count <= m_nCapacity) {
        if (count > m_nSize) Construct(m_nSize, count);
        else Destroy(count, m_nSize);
        m_nSize = count;
        return;
    }
    // Size 40 and capacity 40 growing to 41: grow is clamp(5, 4, 1024) = 5, so the capacity
    // becomes 45. Size 10 growing to 100: grow is 4, and max(14, 100) gives 100.
    const int grow = std::clamp(m_nSize / 8, 4, 1024);
    const int capacity = std::max(m_nCapacity + grow, count);
    unsigned char* data = Allocate(capacity);
    for (int i = 0; i < m_nSize; ++i) {
        const std::size_t offset = static_cast<std::size_t>(i) * m_pClass->size;
        // Each fish moves to the same offset in the new block. The old block is freed without
        // Destroy, so relocate carries each fish over whole.
        m_pClass->relocate(m_pData + offset, data + offset);
    }
    Free(m_pData);
    m_pData = data;
    m_nCapacity = capacity;
    const int oldSize = m_nSize;
    m_nSize = count;
    Construct(oldSize, count);
}
