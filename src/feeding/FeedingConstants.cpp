#include "feeding/FeedingConstants.h"

namespace {

constexpr EatingBox kSmallReach = {4.5f, 4.5f, 15.0f};
// The composite and 25-kind fish of species 100..149 reach further, deep
// in z above all.
constexpr EatingBox kLargeReach = {6.0f, 9.0f, 40.0f};

struct SpeciesRange {
    int first, last;
    FeedingConstants constants;
};

constexpr SpeciesRange kRanges[] = {
    {0, 0, {0.2f, kSmallReach}},
    {1, 11, {0.3f, kSmallReach}},
    {12, 12, {0.2f, kSmallReach}},
    {13, 29, {0.3f, kSmallReach}},
    {30, 99, {0.2f, kSmallReach}},
    {100, 149, {0.5f, kLargeReach}},
};

}  // namespace

const FeedingConstants* FeedingFor(int species) {
    for (const SpeciesRange& r : kRanges) {
        if (species >= r.first && species <= r.last) return &r.constants;
    }
    return nullptr;
}
