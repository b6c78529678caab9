#pragma once

#include "engine/FishClass.h"

// The growable array of one species' fish: elements of one model class,
// stored by value and contiguous in index order. Growing keeps the existing
// fish as they are (moved into the new storage) and constructs the new ones
// at the end; shrinking ends the fish past the new count and keeps the
// storage. When more room is needed the capacity grows by an eighth of the
// size, at least 4 and at most 1024, or to the count if that is larger.
class CFishArray {
public:
    CFishArray() = default;
    ~CFishArray();
    CFishArray(const CFishArray&) = delete;
    CFishArray& operator=(const CFishArray&) = delete;

    // The model class of the elements; only while the array is empty.
    void SetClass(const FishClassInfo* cls);
    const FishClassInfo* Class() const { return m_pClass; }

    // Without a model class the array stays empty.
    void SetSize(int count);
    void RemoveAll() { SetSize(0); }

    int GetSize() const { return m_nSize; }
    int GetCapacity() const { return m_nCapacity; }
    bool HasStorage() const { return m_pData != nullptr; }

    CFishBase& operator[](int index) { return *m_pClass->base(Element(index)); }
    const CFishBase& operator[](int index) const { return *m_pClass->base(Element(index)); }

    // Draws element index with the species' arguments.
    void Draw(int index, const DrawArgs& args) { m_pClass->draw((*this)[index], args); }

private:
    void* Element(int index) const { return m_pData + static_cast<std::size_t>(index) * m_pClass->size; }
    unsigned char* Allocate(int count) const;
    void Free(unsigned char* data) const;
    void Construct(int from, int to);
    void Destroy(int from, int to);

    const FishClassInfo* m_pClass = nullptr;
    unsigned char* m_pData = nullptr;
    int m_nSize = 0;
    int m_nCapacity = 0;
};
