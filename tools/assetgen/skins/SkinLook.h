#pragma once

#include <cstdint>

namespace assetgen {

// A marking laid over a fish's body (and, when asked, its fins).
enum class Marking {
    None,
    Bars,      // upright bands along the body; with a narrow row window, parr marks
    Band,      // one lengthwise band between the rows wLo..wHi
    Spots,     // round spots on a jittered grid, `size` their radius
    Blotches,  // irregular patches where the noise is high
    Marbling,  // thin winding lines
};

// Which surfaces a marking covers.
enum class Where { Body, BodyAndFins, Fins };

struct MarkingLayer {
    Marking kind = Marking::None;
    std::uint32_t colour = 0;
    float size = 0.0f;     // bars: bar width as a share of the spacing; spots: radius; blotches: grain
    float amount = 0.0f;   // bars: how many; spots: share of the grid cells holding one; blotches: cover
    float wLo = 0.0f, wHi = 1.0f;  // body rows covered, belly 0 to back 1
    float uLo = 0.0f, uHi = 1.0f;  // along the body, head 0 to tail 1
    std::uint32_t halo = 0;        // spots: a pale ring around each (0: none)
    Where where = Where::Body;
};

// Everything a class painter needs to know of one species' look.
struct SkinLook {
    std::uint32_t back, flank, belly;  // body colours from the ridge down
    std::uint32_t head;                // face before the gill cover (0: the body's own)
    std::uint32_t fin, finEdge;        // fin membrane, and its rim
    std::uint32_t tail, tailEdge;      // the tail's own colours (0: the fins')
    std::uint32_t iris;
    float finClarity;        // 0 a solid fin colour .. 1 a glassy, see-through fin
    float scaleSize;         // scale rows in skin units (0: smooth skin)
    std::uint32_t scaleRim;  // the scales' rims (0: a darker shade of the body)
    MarkingLayer layers[3];
    std::uint32_t seed;
};

// The look with the tail's colours as its fin colours.
inline SkinLook TailLook(const SkinLook& look) {
    SkinLook tail = look;
    if (look.tail) tail.fin = look.tail;
    if (look.tailEdge) tail.finEdge = look.tailEdge;
    return tail;
}

}  // namespace assetgen
