#pragma once

#include <vector>

#include "models/MeshData.h"

// What a painter lays where in a skin, told to a reader that checks the
// layout against the meshes that take their skin from it: which way a body
// runs, where a fin's rays start.
namespace assetgen {

enum class PartKind {
    Side,   // a body seen from the side in `frame`: u from the head to the tail, v from the belly up to the back
    Flat,   // a flat body seen from above or below in `frame`: u from the head to the tail, v across
    Fin,    // rays fan from the root at (s, t) out to the rim
    Eye,    // centred on (s, t), its highlight up and toward the head
    Patch,  // shaded from the belly's side at the bottom up to the back's
    Plain,  // one shade all over: no way round
};

// Which way v runs across a flat body.
enum class Across {
    None,     // mirrored about its middle row (a spine along it)
    ToMidline,  // from the rim in to the midline
    ToRim,      // from the midline out to the rim
};

struct LoggedPart {
    PartKind kind;
    SkinRect area;
    SkinRect frame{};         // Side and Flat: the frame u and v run in
    float s = 0.0f, t = 0.0f;  // Fin: where its rays start; Eye: its centre
    Across across = Across::None;
};

// While a log is set, every part a painter lays is added to it and nothing
// is painted: a reader of the layout needs no pixels.
void SetPartLog(std::vector<LoggedPart>* log);

// Adds the part to the log, if one is set, and tells whether it did; a
// painter then paints nothing.
bool LogPart(const LoggedPart& part);

}  // namespace assetgen
