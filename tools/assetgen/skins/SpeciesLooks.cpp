#include "skins/SpeciesLooks.h"

#include <cstring>

#include "skins/ClassSkins.h"
#include "skins/PaintedSpecies.h"

namespace assetgen {
namespace {

using M = Marking;
using L = MarkingLayer;

struct SpeciesLook {
    int species;
    SkinLook look;
};

// One row per species: back, flank, belly, head; fin, fin rim, tail, tail
// rim; iris; fin clarity, scale size, scale rims; up to three markings
// (kind, colour, size, amount, rows wLo..wHi, along uLo..uHi, halo, on the
// fins); the seed of its noise.
const SpeciesLook kLooks[] = {
    // Silver angel: pearly grey with four black bars, a red eye.
    {0, {0x7a8088, 0xd8dce0, 0xf4f4f0, 0, 0xb8bcc0, 0x202428, 0, 0, 0xc03020, 0.6f, 0.01f, 0,
         {L{M::Bars, 0x15171a, 0.28f, 4.0f, -0.1f, 1.1f, 0.04f, 0.96f}, L{}, L{}},
         1}},
    // Gold angel: golden with an orange crown and faint bars.
    {12, {0xb08020, 0xf0c850, 0xfff0c0, 0xf08a20, 0xe8c060, 0xfff0d0, 0, 0, 0xc03020, 0.5f, 0.01f, 0,
          {L{M::Bars, 0xc89a40, 0.22f, 4.0f, -0.1f, 1.1f, 0.04f, 0.96f}, L{}, L{}},
          1201}},
    // Stickleback: olive back, silvery flanks with a row of bony plates, dusky saddles.
    {4, {0x4a5630, 0x9ea47e, 0xe8e8da, 0, 0xc0c0a4, 0x6a6a50, 0, 0, 0xc8b060, 0.7f, 0.0f, 0,
         {L{M::Bars, 0x747a5a, 0.3f, 26.0f, 0.22f, 0.78f, 0.12f, 0.8f},
          L{M::Blotches, 0x2e3820, 0.05f, 0.35f, 0.55f, 1.1f}, L{}},
         401}},
    // Stickleback male in breeding dress: blue-green back, a scarlet throat and belly, blue eyes.
    {16, {0x1e3a34, 0x5a7866, 0xd8452c, 0, 0xb0b8a8, 0x4a5a4a, 0, 0, 0x3aa8e0, 0.7f, 0.0f, 0,
          {L{M::Band, 0xe0381e, 0, 0, -0.2f, 0.42f, 0.0f, 0.62f},
           L{M::Bars, 0x4a6a58, 0.3f, 26.0f, 0.35f, 0.78f, 0.12f, 0.8f}, L{}},
          1601}},
    // Sculpin: mottled olive-brown with dark saddles, freckled fins banded in brown.
    {8, {0x3e3422, 0x7a6a48, 0xd4caa8, 0, 0xa89a78, 0x4a3a24, 0, 0, 0xc0a040, 0.35f, 0.0f, 0,
         {L{M::Bars, 0x2a2014, 0.4f, 5.0f, 0.35f, 1.1f, 0.05f, 0.95f},
          L{M::Blotches, 0x4a3c26, 0.05f, 0.45f, 0.2f, 1.1f},
          L{M::Spots, 0x3a2c1a, 0.006f, 0.6f, -1.0f, 2.0f, 0.0f, 1.0f, 0, Where::Fins}},
         801}},
    // Grey sculpin: slate grey marbled darker, the belly whitish, grey-barred fins.
    {17, {0x3a3c3c, 0x7a7c76, 0xd8d8cc, 0, 0x9a9a90, 0x3a3a36, 0, 0, 0xb0a070, 0.35f, 0.0f, 0,
          {L{M::Marbling, 0x2a2c2c, 0.03f, 0.5f, 0.25f, 1.1f},
           L{M::Bars, 0x303232, 0.35f, 4.0f, 0.45f, 1.1f, 0.1f, 0.9f},
           L{M::Spots, 0x2a2a28, 0.005f, 0.6f, -1.0f, 2.0f, 0.0f, 1.0f, 0, Where::Fins}},
          1701}},
    // Yellowfin tuna: steel-blue back, a golden stripe along the flank, pale
    // broken bars on the silver belly, long yellow fins.
    {7, {0x101e48, 0x7c8aa4, 0xeceef0, 0, 0xe8c024, 0xb08a10, 0x2a3452, 0x121828, 0x202020, 0.15f, 0.0f, 0,
         {L{M::Band, 0xe8c020, 0, 0, 0.5f, 0.58f, 0.12f, 0.9f},
          L{M::Bars, 0xdde2ec, 0.2f, 18.0f, 0.06f, 0.4f, 0.3f, 0.85f}, L{}},
         701}},
    // Bluefin tuna: blue-black back, silver-grey flanks with pale spots, dark fins.
    {18, {0x0a1230, 0x66748e, 0xe8ecf0, 0, 0x2a3450, 0x101828, 0x1e2640, 0x0c1020, 0x202020, 0.15f, 0.0f, 0,
          {L{M::Spots, 0xc8d0dc, 0.004f, 0.5f, 0.08f, 0.45f, 0.3f, 0.85f}, L{}, L{}},
          1801}},
    // Manta: a black back with white shoulder patches, a white belly.
    {10, {0x121418, 0x2a2c34, 0xf0f0ec, 0, 0x202228, 0x101014, 0, 0, 0x303030, 0.1f, 0.0f, 0,
          {L{M::Band, 0xe4e4e0, 0, 0, 0.55f, 0.8f, 0.18f, 0.42f}, L{}, L{}},
          1001}},
    // Grey manta: slate grey, paler toward the wing tips.
    {19, {0x444a54, 0x7a808c, 0xf0f0f0, 0, 0x50555f, 0x2a2c30, 0, 0, 0x303030, 0.1f, 0.0f, 0,
          {L{}, L{}, L{}},
          1901}},
    // Black manta: black above and dusky below.
    {75, {0x08080a, 0x18181c, 0x4a4a50, 0, 0x101012, 0x050506, 0, 0, 0x202020, 0.1f, 0.0f, 0,
          {L{}, L{}, L{}},
          7501}},
    // Blue manta: deep blue above, a pale blue-white belly.
    {76, {0x14245a, 0x2a4a8a, 0xe8f0f8, 0, 0x1a3a6a, 0x0a1a3a, 0, 0, 0x303030, 0.1f, 0.0f, 0,
          {L{M::Blotches, 0x0e1a44, 0.05f, 0.3f, 0.6f, 1.1f}, L{}, L{}},
          7601}},
    // Spotted eagle ray: olive-brown above, strewn with white spots.
    {77, {0x3a3020, 0x6a5a3c, 0xf4f0e8, 0, 0x4a3e2a, 0x201a10, 0, 0, 0x303030, 0.1f, 0.0f, 0,
          {L{M::Spots, 0xf4f0e4, 0.012f, 0.8f, -1.0f, 2.0f, 0.0f, 1.0f, 0xc0b8a0}, L{}, L{}},
          7701}},
    // Blue grass guppy: a silver-grey body washed blue behind, a blue fan
    // tail and dorsal finely speckled in black.
    {3, {0x5a6a78, 0xa8b8c8, 0xe8eef0, 0, 0xd0d8e0, 0xa0b0c0, 0x2a6ad8, 0x16307a, 0xd0b050, 0.5f, 0.0f, 0,
         {L{M::Band, 0x5a8ae0, 0, 0, 0.3f, 0.75f, 0.55f, 1.1f},
          L{M::Spots, 0x0e1424, 0.0035f, 0.9f, -1.0f, 2.0f, 0.0f, 1.0f, 0, Where::Fins}, L{}},
         301}},
    // Yellow grass guppy: an olive-gold body, a yellow tail peppered black.
    {15, {0x7a7030, 0xd0c870, 0xf4f0c8, 0, 0xe0dcb0, 0xc0b060, 0xf0c020, 0xb07a10, 0xd0b050, 0.5f, 0.0f, 0,
          {L{M::Spots, 0x141008, 0.0035f, 0.9f, -1.0f, 2.0f, 0.0f, 1.0f, 0, Where::Fins}, L{}, L{}},
          1501}},
    // Red guppy: a rosy body, a scarlet fan.
    {60, {0x7a4a4a, 0xc89090, 0xf8e4e0, 0, 0xe0c0c0, 0xb08080, 0xd82020, 0x801010, 0xd0a040, 0.5f, 0.0f, 0,
          {L{M::Band, 0xd84040, 0, 0, 0.35f, 0.7f, 0.6f, 1.1f}, L{}, L{}},
          6001}},
    // Blue guppy: steel blue, an electric blue tail of rays.
    {61, {0x2a3a6a, 0x7088b8, 0xe0e8f8, 0, 0xc8d4f0, 0x6080c0, 0x2a6af0, 0x1030a0, 0xd0b050, 0.5f, 0.0f, 0,
          {L{M::Band, 0x4070e0, 0, 0, 0.3f, 0.7f, 0.5f, 1.1f}, L{}, L{}},
          6101}},
    // Green guppy: a green sheen and an emerald fan.
    {62, {0x2a5a3a, 0x78a888, 0xe0f8e8, 0, 0xc8e8d0, 0x60a078, 0x2ad06a, 0x0a7a3a, 0xd0b050, 0.5f, 0.0f, 0,
          {L{M::Spots, 0x0a2a14, 0.0035f, 0.6f, -1.0f, 2.0f, 0.0f, 1.0f, 0, Where::Fins}, L{}, L{}},
          6201}},
    // Purple guppy: lilac-grey with a violet fan.
    {63, {0x4a2a5a, 0x9a80b0, 0xf0e4f8, 0, 0xe0d0ec, 0x9070b0, 0xa02ad0, 0x5a0a80, 0xd0b050, 0.5f, 0.0f, 0,
          {L{M::Band, 0xa060d0, 0, 0, 0.35f, 0.7f, 0.6f, 1.1f}, L{}, L{}},
          6301}},
    // Leopard guppy: cream and gold under bold black spots, fins and all.
    {64, {0x6a6a3a, 0xd8d090, 0xf8f8e0, 0, 0xe8e0b0, 0x5a5020, 0xe8c848, 0x3a3010, 0xd0b050, 0.4f, 0.0f, 0,
          {L{M::Spots, 0x141410, 0.008f, 0.8f, -1.0f, 2.0f, 0.0f, 1.0f, 0, Where::BodyAndFins}, L{}, L{}},
          6401}},
    // Blue tang: royal blue, the black sweep from the eye to the tail, a yellow tail.
    {6, {0x0c2a9a, 0x1a58d8, 0x3f7fe0, 0, 0x1440b8, 0x05060e, 0xf2c814, 0x1a1a10, 0x202838, 0.2f, 0.0f, 0,
         {L{M::Band, 0x070a18, 0, 0, 0.62f, 0.86f, 0.15f, 0.88f}, L{M::Band, 0x070a18, 0, 0, 0.26f, 0.5f, 0.42f, 0.86f},
          L{M::Band, 0xf2c814, 0, 0, -0.2f, 1.2f, 0.9f, 1.1f}},
         601}},
    // Amago: olive back, silver flank with bluish parr marks and vermilion spots.
    {9, {0x4a5a3e, 0xa9b39a, 0xf0eee2, 0, 0x8a8f78, 0xd8d8c8, 0, 0, 0xc8a040, 0.6f, 0.012f, 0,
         {L{M::Bars, 0x4a5870, 0.45f, 9.0f, 0.3f, 0.72f, 0.18f, 0.9f},
          L{M::Spots, 0xd8402a, 0.006f, 0.35f, 0.35f, 0.85f}, L{M::Spots, 0x1e2418, 0.004f, 0.5f, 0.65f, 1.1f}},
         901}},
    // White-spotted char: dark olive with cream and orange spots, white-edged lower fins.
    {11, {0x3a4030, 0x7e8262, 0xe8c890, 0, 0x6a6048, 0xf0f0e8, 0, 0, 0xb09040, 0.4f, 0.01f, 0,
          {L{M::Blotches, 0x2a3020, 0.04f, 0.35f, 0.7f, 1.1f}, L{M::Spots, 0xe8e0c0, 0.008f, 0.7f, 0.25f, 1.0f},
           L{M::Spots, 0xe89040, 0.006f, 0.25f, 0.2f, 0.6f}},
          1101}},
    // Yellow tang: bright yellow all over, the white spine by the tail.
    {13, {0xd8b000, 0xf8dc18, 0xfff070, 0, 0xf0d010, 0xf8e040, 0, 0, 0x202020, 0.15f, 0.0f, 0,
          {L{M::Band, 0xfffff0, 0, 0, 0.44f, 0.56f, 0.9f, 0.95f}, L{}, L{}},
          1301}},
    // Rainbow trout: olive back, a rose band, black speckles over body and fins.
    {22, {0x3e5a48, 0xb8c4b0, 0xf4f2ec, 0, 0x7a8a70, 0xc8d0c0, 0, 0, 0xd0b050, 0.5f, 0.01f, 0,
          {L{M::Band, 0xd86a7a, 0, 0, 0.38f, 0.62f, 0.08f, 0.97f},
           L{M::Spots, 0x1a1c18, 0.004f, 0.6f, 0.45f, 1.1f, 0.0f, 1.0f, 0, Where::BodyAndFins}, L{}},
          2201}},
    // Golden trout: golden flanks, olive parr marks, a red band and belly.
    {24, {0x7a6a2a, 0xe0b840, 0xe8783a, 0, 0xd89a40, 0xfff0d0, 0, 0, 0xc89030, 0.4f, 0.01f, 0,
          {L{M::Bars, 0x6a6a30, 0.4f, 10.0f, 0.3f, 0.7f, 0.15f, 0.9f}, L{M::Band, 0xd8502a, 0, 0, 0.42f, 0.55f},
           L{M::Spots, 0x1a1408, 0.0035f, 0.35f, 0.7f, 1.1f, 0.0f, 1.0f, 0, Where::BodyAndFins}},
          2401}},
    // A high-backed reef fish: deep blue with two yellow lengthwise stripes.
    {25, {0x1e3a6a, 0x4a7ab0, 0xe0ecf4, 0, 0xf0c020, 0xf8e080, 0, 0, 0xf0d040, 0.2f, 0.012f, 0,
          {L{M::Band, 0xf0c020, 0, 0, 0.62f, 0.74f}, L{M::Band, 0xf0c020, 0, 0, 0.28f, 0.36f}, L{}},
          2501}},
    // Sockeye in spawning colours: a scarlet body, the head olive green.
    {26, {0x801410, 0xd0281a, 0xe86040, 0x4a8a4a, 0x4a6a3a, 0x2a4020, 0, 0, 0xd0b040, 0.3f, 0.008f, 0,
          {L{M::Spots, 0x701008, 0.004f, 0.4f, 0.6f, 1.1f}, L{}, L{}},
          2601}},
    // A sailfish-like cruiser: indigo back, columns of pale blue dots, a spotted sail.
    {27, {0x1a2a5a, 0x4a6aa8, 0xe8ecf4, 0, 0x2a3a7a, 0x6a8ad0, 0, 0, 0xe0d080, 0.3f, 0.0f, 0,
          {L{M::Bars, 0x9ac0f0, 0.22f, 14.0f, 0.3f, 0.8f, 0.2f, 0.9f},
           L{M::Spots, 0x141a3a, 0.008f, 0.7f, -1.0f, 2.0f, 0.0f, 1.0f, 0, Where::Fins}, L{}},
          2701}},
    // A flat bottom dweller: sandy back with dark and pale freckles.
    {28, {0x7a6a4a, 0xa89470, 0xf0ece0, 0, 0x8a7a58, 0x5a4a30, 0, 0, 0x90a080, 0.2f, 0.0f, 0,
          {L{M::Blotches, 0x5a4a30, 0.06f, 0.3f, -1.0f, 2.0f}, L{M::Spots, 0x3a2e1e, 0.008f, 0.5f, -1.0f, 2.0f},
           L{M::Spots, 0xe8dcc0, 0.004f, 0.5f, -1.0f, 2.0f}},
          2801}},
    // Silver arowana: pearly scales with pink rims.
    {30, {0x5a6458, 0xd0d4c8, 0xf0f0ea, 0, 0x8a8a78, 0x4a4a3a, 0, 0, 0xd0a030, 0.35f, 0.08f, 0xe8c8c8,
          {L{}, L{}, L{}}, 3001}},
    // A perch: olive with dark saddles, orange lower fins.
    {31, {0x3a5a2a, 0x9ab050, 0xf0f0d0, 0, 0xd06a2a, 0xe08a40, 0, 0, 0xe0b030, 0.35f, 0.012f, 0,
          {L{M::Bars, 0x2a3a1a, 0.35f, 6.0f, 0.25f, 1.1f, 0.2f, 0.9f}, L{}, L{}},
          3101}},
    // A striped bass: silver with dark lengthwise lines, a white belly.
    {32, {0x3a4650, 0xc8d0d4, 0xf8f8f4, 0, 0x8a949a, 0x3a4046, 0, 0, 0xd0c8a0, 0.35f, 0.012f, 0,
          {L{M::Band, 0x1a2026, 0, 0, 0.62f, 0.67f, 0.15f, 0.97f},
           L{M::Band, 0x1a2026, 0, 0, 0.48f, 0.53f, 0.15f, 0.97f},
           L{M::Band, 0x1a2026, 0, 0, 0.34f, 0.39f, 0.2f, 0.95f}},
          3201}},
    // Atlantic cod: olive-brown back and flanks thick with brown speckles,
    // a pale lateral line, a white belly, speckled fins.
    {29, {0x4a4a2a, 0xa89e6a, 0xf2eee2, 0, 0x7a7050, 0x4a4228, 0, 0, 0xb8a868, 0.25f, 0.006f, 0,
          {L{M::Blotches, 0x5e5232, 0.05f, 0.3f, 0.45f, 1.1f},
           L{M::Spots, 0x3a2e16, 0.005f, 0.7f, 0.3f, 1.1f, 0.0f, 1.0f, 0, Where::BodyAndFins}, L{}},
          2901}},
    // Grey mullet: a dark blue-grey back, silver-grey flanks with dark
    // lengthwise lines, a white belly, grey fins.
    {78, {0x3a4450, 0xa8b0b8, 0xf6f6f2, 0, 0x8a929a, 0x4a525a, 0, 0, 0xd0b070, 0.45f, 0.012f, 0x8a949e,
          {L{M::Band, 0x48525c, 0, 0, 0.72f, 0.75f, 0.12f, 0.95f},
           L{M::Band, 0x48525c, 0, 0, 0.6f, 0.63f, 0.12f, 0.95f},
           L{M::Band, 0x505a64, 0, 0, 0.48f, 0.51f, 0.15f, 0.9f}},
          7801}},
    // Weather loach: olive-brown, thick with dark mottling, a pale belly.
    {36, {0x4a3e26, 0x9a8458, 0xe8dcc0, 0, 0x8a7a58, 0x5a4a30, 0, 0, 0xc09050, 0.35f, 0.0f, 0,
          {L{M::Blotches, 0x3a2e1a, 0.035f, 0.5f, 0.25f, 1.1f},
           L{M::Spots, 0x2a2010, 0.004f, 0.6f, 0.35f, 1.1f, 0.0f, 1.0f, 0, Where::BodyAndFins}, L{}},
          3601}},
    // Kuhli loach: salmon-yellow with broad dark brown saddles.
    {44, {0x6a4020, 0xe8a060, 0xf8d8a8, 0, 0xe0a070, 0x8a5030, 0, 0, 0x302418, 0.5f, 0.0f, 0,
          {L{M::Bars, 0x2a1a10, 0.45f, 12.0f, 0.2f, 1.1f, 0.06f, 0.96f}, L{}, L{}},
          4401}},
    // Golden loach: orange-gold with a few brown flecks on the back.
    {54, {0xb06818, 0xf0a838, 0xfde4a0, 0, 0xf0b050, 0xd07820, 0, 0, 0x402010, 0.45f, 0.0f, 0,
          {L{M::Spots, 0x8a4a18, 0.005f, 0.35f, 0.6f, 1.1f}, L{}, L{}},
          5401}},
    // Spotted loach: sandy beige with rows of dark brown spots along the flank.
    {55, {0x6a6048, 0xd0c49c, 0xf4eedc, 0, 0xc8bc98, 0x6a5a3a, 0, 0, 0x302a20, 0.5f, 0.0f, 0,
          {L{M::Spots, 0x3a2c18, 0.012f, 0.55f, 0.25f, 0.75f}, L{M::Band, 0x5a4a30, 0, 0, 0.45f, 0.52f, 0.1f, 0.95f},
           L{}},
          5501}},
    // A dace: blue-grey back, bright silver flanks, a pale gold sheen.
    {33, {0x3a4a5a, 0xc8d4dc, 0xf8f8f4, 0, 0xb0b8b0, 0xe0d8b0, 0, 0, 0xe0d0a0, 0.55f, 0.01f, 0,
          {L{M::Band, 0xd8c890, 0, 0, 0.45f, 0.55f, 0.1f, 0.9f}, L{}, L{}},
          3301}},
    // A barb: olive-gold back, silver flanks, one black band from the gill
    // to the tail's root, red-tipped fins.
    {34, {0x5a5a2a, 0xd8d4b0, 0xf8f6ec, 0, 0xd8a060, 0xd83020, 0, 0, 0xe0b030, 0.4f, 0.012f, 0,
          {L{M::Band, 0x141410, 0, 0, 0.5f, 0.6f, 0.2f, 1.0f}, L{}, L{}},
          3401}},
    // A deep-bodied cichlid: violet-blue with black bars, a pale throat and
    // yellow-edged fins.
    {35, {0x1e2a5a, 0x5a78c0, 0xd8dcf0, 0, 0x3a4a90, 0xf0d040, 0, 0, 0xe0a020, 0.3f, 0.01f, 0,
          {L{M::Bars, 0x10142a, 0.4f, 7.0f, 0.05f, 1.1f, 0.12f, 0.86f}, L{}, L{}},
          3501}},
    // A striped bream: pale with broad black bars.
    {39, {0x5a5040, 0xd8d0b0, 0xf4f0e0, 0, 0x4a4a40, 0x2a2a24, 0, 0, 0xc0a060, 0.35f, 0.014f, 0,
          {L{M::Bars, 0x1e1e1a, 0.32f, 6.0f, -0.1f, 1.1f, 0.08f, 0.92f}, L{}, L{}},
          3901}},
    // A rosy tilapia: pinkish silver with a dark shoulder blotch, faint bars
    // and red-rimmed fins.
    {41, {0x6a5a58, 0xd8b8b0, 0xf8ece8, 0, 0xb08078, 0xd83a2a, 0, 0, 0xe0c050, 0.35f, 0.012f, 0x9a7a70,
          {L{M::Blotches, 0x1a1212, 0.03f, 0.75f, 0.56f, 0.8f, 0.24f, 0.33f},
           L{M::Bars, 0x8a6a66, 0.25f, 8.0f, 0.2f, 0.9f, 0.15f, 0.9f}, L{}},
          4101}},
    // Golden arowana: gold with bright rims on every scale.
    {43, {0x6a5a20, 0xe0b848, 0xf8e8b0, 0, 0xc89830, 0x8a6a20, 0, 0, 0xd08020, 0.25f, 0.08f, 0xfff0a0,
          {L{}, L{}, L{}}, 4301}},
    // A coral grouper: red with blue spots ringed dark, blue fin rims.
    {45, {0x8a2a2a, 0xd04a3a, 0xf0a080, 0, 0xc03a30, 0x4a8ad0, 0, 0, 0xe0c040, 0.25f, 0.01f, 0,
          {L{M::Spots, 0x3aa0f0, 0.0045f, 0.42f, -1.0f, 2.0f, 0.0f, 1.0f, 0x1a3a6a, Where::BodyAndFins}, L{}, L{}},
          4501}},
    // A copper-red fish with black spots on its back and fins.
    {49, {0x6a2a18, 0xd06a3a, 0xf4c8a0, 0, 0xc05a30, 0x4a1a10, 0, 0, 0xd0a040, 0.3f, 0.01f, 0,
          {L{M::Spots, 0x1a0e0a, 0.006f, 0.5f, 0.4f, 1.1f, 0.1f, 1.0f, 0, Where::BodyAndFins}, L{}, L{}},
          4901}},
    // A golden shiner: brassy gold, darker along the back, orange fins.
    {48, {0x6a5a1a, 0xe0c050, 0xf8ecc0, 0, 0xe08a30, 0xc05a20, 0, 0, 0xd0a030, 0.35f, 0.012f, 0xb09030,
          {L{}, L{}, L{}}, 4801}},
    // A sunfish: olive-green with dusky bars, a copper-orange breast and
    // blue cheek lines.
    {47, {0x2a4a38, 0x5a8a6a, 0xf0a040, 0, 0x3a5a48, 0x1a2a20, 0, 0, 0xc04020, 0.3f, 0.01f, 0,
          {L{M::Bars, 0x1e3a2a, 0.4f, 7.0f, 0.2f, 1.1f, 0.2f, 0.9f},
           L{M::Marbling, 0x3a8ad0, 0.02f, 0.25f, 0.3f, 0.7f, 0.0f, 0.2f}, L{}},
          4701}},
    // A green bream with yellow vermiculations.
    {46, {0x2a4a2a, 0x6a9a4a, 0xe0f0c0, 0, 0x5a8a3a, 0xf0d040, 0, 0, 0xe04030, 0.3f, 0.012f, 0,
          {L{M::Marbling, 0xf0d040, 0.04f, 0.2f, 0.1f, 1.1f}, L{M::Spots, 0xf0e060, 0.006f, 0.4f, -1.0f, 2.0f}, L{}},
          4601}},
    // The rigid one: brown with a cream stripe and dark mottles.
    {51, {0x4a3018, 0x9a6a3a, 0xf0d8b0, 0, 0x7a5020, 0xc0a070, 0, 0, 0xd0a030, 0.2f, 0.0f, 0,
          {L{M::Band, 0xf4ecd8, 0, 0, 0.44f, 0.54f, 0.15f, 0.95f}, L{M::Blotches, 0x3a2210, 0.05f, 0.3f, 0.6f, 1.1f},
           L{}},
          5101}},
    // A flame fish with tall fins: scarlet, paler below, white-rimmed fins,
    // painted-on eyes.
    {58, {0x8a1a14, 0xe0402a, 0xf8b090, 0, 0xd83828, 0xf8f0e8, 0, 0, 0xf0d040, 0.3f, 0.01f, 0,
          {L{M::Spots, 0xf8d040, 0.005f, 0.35f, 0.3f, 0.9f, 0.3f, 1.0f}, L{}, L{}},
          5801}},
    // Red arowana: copper to scarlet scales with orange rims.
    {59, {0x5a3a20, 0xd05a30, 0xf0b090, 0, 0xc83020, 0x801810, 0, 0, 0xd04020, 0.2f, 0.08f, 0xf08a50,
          {L{}, L{}, L{}}, 5901}},
    // Marble angel: white broken by black marbling and patches.
    {65, {0x3a3a3a, 0xe0e0d8, 0xf8f8f0, 0, 0xc0c0c0, 0x101010, 0, 0, 0xc03020, 0.5f, 0.01f, 0,
          {L{M::Blotches, 0x141414, 0.06f, 0.4f, -1.0f, 2.0f}, L{M::Marbling, 0x141414, 0.05f, 0.3f, -1.0f, 2.0f},
           L{}},
          6501}},
    // Black angel: velvet black, its scales with a dim sheen.
    {66, {0x0a0a0c, 0x1a1a1e, 0x2c2c32, 0, 0x1a1a20, 0x40404c, 0, 0, 0xd04030, 0.3f, 0.014f, 0x34343e,
          {L{}, L{}, L{}}, 6601}},
    // A gurnard-like bottom fish: sandy red-brown mottled dark, with pale
    // spots and bare pectoral rays.
    {69, {0x5a3020, 0xb0704a, 0xf0d8c0, 0, 0xa06040, 0x3a2418, 0, 0, 0xe0b040, 0.3f, 0.0f, 0,
          {L{M::Blotches, 0x3a1e12, 0.05f, 0.4f, 0.3f, 1.1f}, L{M::Spots, 0xf0e0c8, 0.005f, 0.4f, 0.2f, 1.0f}, L{}},
          6901}},
    // A fusilier: electric blue with a yellow band along the back and a
    // yellow forked tail.
    {70, {0x10308a, 0x2a6ad8, 0xe8f0ff, 0, 0x3a70d0, 0x102050, 0xf0d020, 0x806010, 0x202838, 0.35f, 0.01f, 0,
          {L{M::Band, 0xf0d020, 0, 0, 0.66f, 0.86f, 0.25f, 1.05f}, L{}, L{}},
          7001}},
    // Cherry salmon: silver with dark parr marks and fine black dots on the back.
    {71, {0x3e4a58, 0xc0c8d0, 0xf4f6f8, 0, 0x9aa4ac, 0xe0e4e8, 0, 0, 0xd0c8a0, 0.6f, 0.01f, 0,
          {L{M::Bars, 0x2a3444, 0.5f, 8.0f, 0.28f, 0.7f, 0.18f, 0.88f},
           L{M::Spots, 0x101418, 0.004f, 0.5f, 0.65f, 1.1f}, L{}},
          7101}},
    // Char with bold white spots on charcoal.
    {72, {0x3a3a38, 0x6a6a62, 0xe8e2d8, 0, 0x4e4e48, 0xf4f4f0, 0, 0, 0x908060, 0.3f, 0.01f, 0,
          {L{M::Spots, 0xf0ece0, 0.009f, 0.85f, -1.0f, 2.0f}, L{}, L{}},
          7201}},
    // Brown trout: golden brown with black and red spots in pale halos.
    {73, {0x5a4a20, 0xc0a050, 0xf4e8c0, 0, 0x9a8040, 0xc8a860, 0, 0, 0xd09a30, 0.35f, 0.01f, 0,
          {L{M::Spots, 0x1a120a, 0.006f, 0.55f, 0.4f, 1.1f, 0.0f, 1.0f, 0xe8dcc0},
           L{M::Spots, 0xc8301a, 0.006f, 0.3f, 0.3f, 0.65f, 0.0f, 1.0f, 0xf0e8d8}, L{}},
          7301}},
    // Steelhead: steel-blue back, a faint rose band, black speckles on the fins too.
    {74, {0x3a5068, 0xc4ccd4, 0xf8f8f8, 0, 0x8090a0, 0xd0d8e0, 0, 0, 0xd8d0c0, 0.5f, 0.01f, 0,
          {L{M::Band, 0xd898a8, 0, 0, 0.42f, 0.58f, 0.1f, 0.95f},
           L{M::Spots, 0x15181c, 0.003f, 0.45f, 0.55f, 1.1f, 0.0f, 1.0f, 0, Where::BodyAndFins}, L{}},
          7401}},
    // Coral hind: scarlet, sprinkled with dark-ringed blue spots, fins and all.
    {125, {0x9a1a1a, 0xd83a2a, 0xf08a6a, 0, 0xc8302a, 0x3a6ad0, 0, 0, 0xe0c040, 0.25f, 0.01f, 0,
           {L{M::Spots, 0x48b0f8, 0.005f, 0.45f, -1.0f, 2.0f, 0.0f, 1.0f, 0x14306a, Where::BodyAndFins}, L{}, L{}},
           12501}},
    // Leopard grouper: sand with close brown leopard spots and dark fin rims.
    {126, {0x7a5a3a, 0xc8a070, 0xf0dcb8, 0, 0xb08858, 0x3a2a1a, 0, 0, 0xd0a040, 0.3f, 0.01f, 0,
           {L{M::Spots, 0x4a2a14, 0.0055f, 0.6f, -1.0f, 2.0f, 0.0f, 1.0f, 0, Where::BodyAndFins},
            L{M::Blotches, 0x8a6440, 0.05f, 0.3f, -1.0f, 2.0f}, L{}},
           12601}},
    // Red snapper: rose red over a silvery pink belly, red fins with dark rims.
    {127, {0xa01830, 0xe04a5a, 0xf8c8c8, 0, 0xd83a48, 0x801020, 0, 0, 0xd02020, 0.3f, 0.012f, 0,
           {L{}, L{}, L{}}, 12701}},
    // Bluestripe snapper: yellow with four blue, dark-edged lines along the flank.
    {128, {0xc09010, 0xf0cc30, 0xfff0c0, 0, 0xf0c828, 0xf8e070, 0, 0, 0x303030, 0.2f, 0.01f, 0,
           {L{M::Band, 0x2a6ae0, 0, 0, 0.72f, 0.78f, 0.1f, 0.97f}, L{M::Band, 0x2a6ae0, 0, 0, 0.56f, 0.62f, 0.1f, 0.97f},
            L{M::Band, 0x2a6ae0, 0, 0, 0.4f, 0.46f, 0.1f, 0.95f}},
           12801}},
    // A cleaner wrasse: a black band from snout to tail, pale blue above, white below.
    {129, {0x3a78c8, 0x9ac8f0, 0xf8f8f8, 0, 0x4a8ad8, 0x101828, 0x101828, 0x6aa8f0, 0x202028, 0.3f, 0.0f, 0,
           {L{M::Band, 0x0c0e14, 0, 0, 0.44f, 0.62f, 0.0f, 1.1f}, L{}, L{}},
           12901}},
    // A lined wrasse: green with rose lines along the body and a rose-edged tail.
    {130, {0x2a7a4a, 0x4ab070, 0xd0f0c0, 0, 0x40a060, 0xe06a9a, 0, 0, 0xe04040, 0.3f, 0.0f, 0,
           {L{M::Band, 0xe86aa0, 0, 0, 0.66f, 0.71f, 0.1f, 0.95f}, L{M::Band, 0xe86aa0, 0, 0, 0.48f, 0.53f, 0.1f, 0.95f},
            L{M::Band, 0xe86aa0, 0, 0, 0.3f, 0.35f, 0.15f, 0.9f}},
           13001}},
    // A royal basslet: violet front half, golden rear half, a dark spot on the dorsal fin.
    {131, {0x6a1aa0, 0xa040d8, 0xd090f0, 0, 0x9038c8, 0xf0c020, 0xf0c020, 0xf8e080, 0x202020, 0.2f, 0.0f, 0,
           {L{M::Band, 0xf0c020, 0, 0, -0.2f, 1.2f, 0.5f, 1.1f}, L{M::Spots, 0x101010, 0.01f, 0.1f, -1.0f, 2.0f,
                                                                   0.0f, 1.0f, 0, Where::Fins}, L{}},
           13101}},
    // Panther grouper: white with round black dots, larger toward the back.
    {132, {0xb0b0a8, 0xf0f0ea, 0xffffff, 0, 0xe8e8e0, 0x303030, 0, 0, 0xd0b070, 0.35f, 0.0f, 0,
           {L{M::Spots, 0x101010, 0.011f, 0.55f, -1.0f, 2.0f, 0.0f, 1.0f, 0, Where::BodyAndFins}, L{}, L{}},
           13201}},
    // Tomato grouper: brick red with pale blotches and a dark tail rim.
    {133, {0x701810, 0xb83020, 0xe07050, 0, 0xa02818, 0x401008, 0, 0, 0xd08030, 0.2f, 0.012f, 0,
           {L{M::Blotches, 0xf0b090, 0.045f, 0.22f, 0.2f, 0.95f}, L{M::Spots, 0x5a1008, 0.004f, 0.4f, -1.0f, 2.0f},
            L{}},
           13301}},
    // Mangrove snapper: bronze-grey with dark-rimmed scales, reddish fins.
    {134, {0x4a4038, 0x8a7a6a, 0xd8c8b8, 0, 0xa05040, 0x602820, 0, 0, 0xc04020, 0.3f, 0.018f, 0x3a3028,
           {L{}, L{}, L{}}, 13401}},
    // Lyretail grouper: red with fine violet spots, the fins rimmed in yellow.
    {135, {0x8a1028, 0xd02a3a, 0xe86060, 0, 0xc02030, 0xf8d020, 0, 0, 0xe0c020, 0.25f, 0.01f, 0,
           {L{M::Spots, 0x7a3aa0, 0.0035f, 0.6f, -1.0f, 2.0f, 0.0f, 1.0f, 0, Where::BodyAndFins}, L{}, L{}},
           13501}},
    // Banded grouper: grey with five broad brown bars from back to belly.
    {136, {0x4a4a4a, 0xa8a89e, 0xe8e8e0, 0, 0x8a8a80, 0x3a3a34, 0, 0, 0xd0b060, 0.3f, 0.01f, 0,
           {L{M::Bars, 0x3a2a20, 0.42f, 5.0f, -0.1f, 1.1f, 0.12f, 0.96f}, L{M::Spots, 0x2a2a2a, 0.003f, 0.4f, 0.4f, 1.1f},
            L{}},
           13601}},
    // Yellowtail snapper: blue-grey with yellow spots above, a yellow band into a yellow tail.
    {137, {0x4a5a8a, 0x9aa8c8, 0xf0f0f4, 0, 0xe8d070, 0xf8e090, 0xf0c828, 0xf8e060, 0xd02020, 0.35f, 0.01f, 0,
           {L{M::Band, 0xf0c828, 0, 0, 0.42f, 0.52f, 0.0f, 1.1f}, L{M::Spots, 0xe8c840, 0.005f, 0.4f, 0.6f, 1.0f},
            L{}},
           13701}},
    // A bicoloured basslet: flame orange in front, deep violet behind.
    {138, {0xc04010, 0xf07020, 0xf8b070, 0, 0xe86020, 0x5a1a90, 0x5a1a90, 0x9a60d0, 0x202020, 0.2f, 0.0f, 0,
           {L{M::Band, 0x5a1a90, 0, 0, -0.2f, 1.2f, 0.55f, 1.1f}, L{}, L{}},
           13801}},
    // Humpback snapper: silver with a black spot below the second dorsal fin, yellow fins.
    {139, {0x6a6a78, 0xc8c8d0, 0xf8f8fa, 0, 0xf0d060, 0xf8e8a0, 0, 0, 0xd03030, 0.3f, 0.012f, 0,
           {L{M::Band, 0x0c0c0c, 0, 0, 0.5f, 0.7f, 0.63f, 0.71f}, L{}, L{}},
           13901}},
    // Peacock grouper: blue-black with electric blue ringed spots, pale bars behind.
    {140, {0x101828, 0x203048, 0x405070, 0, 0x182438, 0x5ab0f8, 0, 0, 0xe0a030, 0.2f, 0.0f, 0,
           {L{M::Spots, 0x48a8ff, 0.005f, 0.6f, -1.0f, 2.0f, 0.0f, 1.0f, 0x0a1020, Where::BodyAndFins},
            L{M::Bars, 0x4a5a70, 0.3f, 4.0f, -0.1f, 1.1f, 0.6f, 0.95f}, L{}},
           14001}},
    // A harlequin wrasse: orange bars edged in blue on white-blue.
    {141, {0x5a7ab0, 0xc8dcf0, 0xf8fcff, 0, 0xf07020, 0x3a6ad0, 0, 0, 0xd04020, 0.2f, 0.0f, 0,
           {L{M::Bars, 0xf06a18, 0.38f, 7.0f, -0.1f, 1.1f, 0.06f, 0.98f}, L{}, L{}},
           14101}},
    // A bird wrasse: green with a dark lengthwise stripe and violet fins.
    {142, {0x1a5a3a, 0x40a070, 0xa8e0c0, 0, 0x6040a0, 0x3a2060, 0, 0, 0xe04040, 0.3f, 0.0f, 0,
           {L{M::Band, 0x103020, 0, 0, 0.52f, 0.6f, 0.2f, 1.0f}, L{}, L{}},
           14201}},
    // A cuckoo wrasse: orange with blue lines running back from the head.
    {143, {0xd05010, 0xf08030, 0xf8c890, 0, 0xf09040, 0x3060d0, 0, 0, 0x303030, 0.3f, 0.0f, 0,
           {L{M::Band, 0x3a6ae0, 0, 0, 0.7f, 0.76f, 0.05f, 0.6f}, L{M::Band, 0x3a6ae0, 0, 0, 0.5f, 0.56f, 0.05f, 0.45f},
            L{M::Band, 0x3a6ae0, 0, 0, 0.84f, 0.88f, 0.1f, 0.9f}},
           14301}},
    // A moon wrasse: sea green with magenta vermiculations and a yellow crescent tail.
    {144, {0x1a6a5a, 0x30a090, 0x80d0c0, 0x5a2a80, 0x40a0a0, 0xe04a9a, 0xf0d040, 0xe04a9a, 0xe04040, 0.25f, 0.0f, 0,
           {L{M::Marbling, 0xd04a90, 0.03f, 0.2f, 0.1f, 1.1f}, L{}, L{}},
           14401}},
    // Vermilion snapper: vermilion back with thin yellow lines, a silver belly.
    {145, {0xb02018, 0xe05a3a, 0xf8e0d8, 0, 0xe07050, 0xf0c060, 0, 0, 0xd02020, 0.35f, 0.012f, 0,
           {L{M::Band, 0xf0c040, 0, 0, 0.7f, 0.73f, 0.15f, 0.95f}, L{M::Band, 0xf0c040, 0, 0, 0.55f, 0.58f, 0.15f, 0.95f},
            L{M::Band, 0x3a70d0, 0, 0, 0.85f, 0.88f, 0.2f, 0.85f}},
           14501}},
    // A rainbow wrasse: deep blue with a bright yellow band and a green head.
    {146, {0x1a2a8a, 0x3050c8, 0x70a0f0, 0x40a060, 0x3050c8, 0xf0d030, 0, 0, 0xe04040, 0.25f, 0.0f, 0,
           {L{M::Band, 0xf0d030, 0, 0, 0.46f, 0.56f, 0.25f, 1.1f}, L{}, L{}},
           14601}},
    // Honeycomb grouper: cream netted by close dark brown spots.
    {147, {0x5a4a3a, 0xe0d0b0, 0xf8f0e0, 0, 0xd8c8a8, 0x2a2018, 0, 0, 0xc0a060, 0.3f, 0.0f, 0,
           {L{M::Spots, 0x3a2418, 0.008f, 0.9f, -1.0f, 2.0f, 0.0f, 1.0f, 0, Where::BodyAndFins}, L{}, L{}},
           14701}},
    // Saddled grouper: pale with four dark saddles over the back and red dots.
    {148, {0x5a4a40, 0xe8dcd0, 0xfaf4f0, 0, 0xe0d0c0, 0x5a3a30, 0, 0, 0xd0a040, 0.35f, 0.0f, 0,
           {L{M::Bars, 0x2a1a14, 0.45f, 4.0f, 0.5f, 1.1f, 0.15f, 0.95f}, L{M::Spots, 0xc83020, 0.004f, 0.5f, -1.0f, 2.0f},
            L{}},
           14801}},
    // A golden basslet: lemon yellow with blue lines across the face.
    {149, {0xd0a000, 0xf8d820, 0xfff080, 0, 0xf8d020, 0x40a0f0, 0, 0, 0x303030, 0.2f, 0.0f, 0,
           {L{M::Band, 0x3a90f0, 0, 0, 0.62f, 0.66f, 0.05f, 0.24f}, L{M::Band, 0x3a90f0, 0, 0, 0.45f, 0.49f, 0.05f, 0.24f},
            L{}},
           14901}},
    // Pale chub: a silver minnow with faint bluish bars, clear fins.
    {83, {0x5a6a70, 0xc8d0d4, 0xf4f4f2, 0, 0xd8dcd8, 0xe8ece8, 0, 0, 0xc8a040, 0.7f, 0.008f, 0,
          {L{M::Bars, 0xa8b8d0, 0.3f, 10.0f, 0.3f, 0.8f, 0.25f, 0.95f}, L{}, L{}},
          8301}},
    // The breeding male: blue-green with salmon-pink bars, orange-red fins.
    {98, {0x1e4a50, 0x3a9088, 0xf0a8a0, 0x2a4048, 0xe04828, 0xf08848, 0, 0, 0xd04030, 0.25f, 0.008f, 0,
          {L{M::Bars, 0xe87a80, 0.42f, 10.0f, 0.12f, 0.8f, 0.25f, 0.95f}, L{}, L{}},
          9801}},
    // Neon tetra: olive back, the electric-blue stripe from the eye to the
    // adipose fin over a red rear belly, clear fins.
    {84, {0x4a5040, 0x9aa094, 0xe8ecea, 0, 0xd8dcd8, 0xe8ecec, 0, 0, 0x2a4a6a, 0.9f, 0.008f, 0,
          {L{M::Band, 0x10c0ff, 0, 0, 0.55f, 0.7f, 0.1f, 0.82f}, L{M::Band, 0xe01828, 0, 0, 0.04f, 0.5f, 0.52f, 1.05f},
           L{}},
          8401}},
    // Cardinal tetra: the blue stripe over red along the whole lower flank.
    {92, {0x3a4038, 0x8a9088, 0xe01828, 0, 0xd8dcd8, 0xe8ecec, 0, 0, 0x2a4a6a, 0.9f, 0.008f, 0,
          {L{M::Band, 0x18b0ff, 0, 0, 0.56f, 0.72f, 0.1f, 0.9f}, L{M::Band, 0xd81020, 0, 0, 0.0f, 0.54f, 0.08f, 1.05f},
           L{}},
          9201}},
    // Rummy-nose tetra: silver, a blood-red snout, the tail barred black and
    // white.
    {93, {0x7a8478, 0xd0d8d0, 0xf4f4f0, 0xd81c1c, 0xe0e4e0, 0xf0f0ec, 0xf4f4f0, 0x141414, 0xc02020, 0.85f, 0.008f, 0,
          {L{M::Band, 0x6a7468, 0, 0, 0.5f, 0.56f, 0.2f, 0.95f}, L{}, L{}},
          9301}},
    // Humpback whale: blue-black back, white grooved throat and belly, white
    // flippers, flukes black above with white below.
    {85, {0x161c26, 0x2a3442, 0xe4e6e2, 0, 0xeceeea, 0x3a4250, 0x14181e, 0xe8eae6, 0x101010, 0.0f, 0.0f, 0,
          {L{M::Blotches, 0x10141a, 0.05f, 0.25f, 0.3f, 0.55f, 0.3f, 1.0f}, L{}, L{}},
          8501}},
    // Guitarfish: sandy brown with small pale spots, a white belly.
    {86, {0x8a6a48, 0xb09070, 0xf0ece4, 0, 0xa88a68, 0xc8b090, 0, 0, 0x404030, 0.3f, 0.0f, 0,
          {L{M::Spots, 0xe8dcc0, 0.006f, 0.55f, -1.0f, 2.0f}, L{M::Spots, 0x5a4430, 0.004f, 0.3f, -1.0f, 2.0f}, L{}},
          8601}},
    // A darker shovelnose with bold pale spots ringed in brown.
    {99, {0x4a3a2a, 0x6a5440, 0xe8e4dc, 0, 0x5a4838, 0x8a7460, 0, 0, 0x403020, 0.25f, 0.0f, 0,
          {L{M::Spots, 0xf0e4c8, 0.013f, 0.6f, -1.0f, 2.0f, 0.0f, 1.0f, 0x2a2018}, L{}, L{}},
          9901}},
    // Lionhead: red-orange all over, a deeper red hood, clear orange fins.
    {89, {0xc82a10, 0xf06018, 0xf8b070, 0xb01a10, 0xf07a30, 0xf8c090, 0, 0, 0x202020, 0.55f, 0.012f, 0,
          {L{}, L{}, L{}},
          8901}},
    // Red-and-white lionhead: white with red patches over the back and the
    // hood, white fins.
    {94, {0xe8e4dc, 0xf4f0ea, 0xfcfaf6, 0xd02818, 0xf0ece4, 0xfaf6f0, 0, 0, 0x202020, 0.6f, 0.012f, 0,
          {L{M::Blotches, 0xd8301a, 0.05f, 0.5f, 0.35f, 1.1f, 0.0f, 0.8f}, L{}, L{}},
          9401}},
    // Red telescope eye: vivid red-orange, its eye globes gold-ringed.
    {2, {0xb82008, 0xf04818, 0xf8a060, 0, 0xf05a28, 0xf8c0a0, 0, 0, 0xf0c040, 0.45f, 0.012f, 0, {L{}, L{}, L{}}, 201}},
    // Black moor: velvet black, fins and all.
    {14, {0x060608, 0x141418, 0x26262c, 0, 0x121216, 0x34343c, 0, 0, 0x907030, 0.25f, 0.012f, 0x2c2c34,
          {L{}, L{}, L{}}, 1401}},
    // Red-cap oranda: snow white under a scarlet cap.
    {100, {0xe0dcd4, 0xf8f6f0, 0xffffff, 0xe01810, 0xf0f0ec, 0xffffff, 0, 0, 0x303030, 0.55f, 0.012f, 0,
           {L{}, L{}, L{}}, 10001}},
    // Bubble eye with four sacs: golden yellow.
    {101, {0xd89a20, 0xf8c040, 0xfff0b0, 0, 0xf8c860, 0xfff0d0, 0, 0, 0xe0a020, 0.5f, 0.012f, 0, {L{}, L{}, L{}},
           10101}},
    // Egg-fish: white splashed with red.
    {102, {0xe8e0d8, 0xf8f2ec, 0xffffff, 0, 0xf8e8e0, 0xffffff, 0, 0, 0x303030, 0.5f, 0.012f, 0,
           {L{M::Blotches, 0xe03818, 0.07f, 0.45f, 0.2f, 1.1f}, L{}, L{}}, 10201}},
    // Slim calico telescope: blue-grey with orange patches and black freckles.
    {103, {0x5a7aa0, 0xb8c8d8, 0xf0f0f0, 0, 0xa0b0c8, 0xe8eef4, 0, 0, 0xd0a040, 0.5f, 0.012f, 0,
           {L{M::Blotches, 0xe06020, 0.06f, 0.35f, 0.2f, 1.1f}, L{M::Spots, 0x101418, 0.008f, 0.45f, -1.0f, 2.0f,
                                                                  0.0f, 1.0f, 0, Where::BodyAndFins}, L{}},
           10301}},
    // Chocolate oranda with an orange cap.
    {104, {0x3a2010, 0x6a4020, 0x9a6a40, 0xf08020, 0x5a3418, 0x8a6040, 0, 0, 0xc08020, 0.4f, 0.012f, 0,
           {L{}, L{}, L{}}, 10401}},
    // Horned lemon: lemon yellow, the back a little orange.
    {105, {0xe8a830, 0xf8e860, 0xfffff0, 0, 0xf8f0a0, 0xfffff0, 0, 0, 0x303030, 0.5f, 0.012f, 0, {L{}, L{}, L{}},
           10501}},
    // Celestial eye: orange gold.
    {106, {0xd87818, 0xf8a838, 0xf8d8a0, 0, 0xf8b050, 0xf8e0c0, 0, 0, 0xf0c040, 0.45f, 0.012f, 0, {L{}, L{}, L{}},
           10601}},
    // Wine red with white-tipped fins.
    {107, {0x4a0818, 0x901830, 0xd06070, 0, 0xb02038, 0xffffff, 0, 0, 0xf0c040, 0.4f, 0.012f, 0, {L{}, L{}, L{}},
           10701}},
    // Pompom: cream with orange patches.
    {108, {0xe8d8a8, 0xf8ecc0, 0xfffaf0, 0, 0xf8f0d8, 0xffffff, 0, 0, 0x303030, 0.5f, 0.012f, 0,
           {L{M::Blotches, 0xf08020, 0.06f, 0.35f, 0.2f, 1.1f}, L{}, L{}}, 10801}},
    // Blue egg-fish: steel blue, silver below.
    {109, {0x34485c, 0x6a8098, 0xc8d0d8, 0, 0x607890, 0xb0c0d0, 0, 0, 0xd0b060, 0.4f, 0.012f, 0, {L{}, L{}, L{}},
           10901}},
    // Crested: pale lilac, white lips under the red crest.
    {110, {0x6878a8, 0xb8c0e0, 0xeceef8, 0, 0xc8d0f0, 0xffffff, 0, 0, 0x303030, 0.5f, 0.012f, 0, {L{}, L{}, L{}},
           11001}},
    // Rose oranda: rose pink.
    {111, {0xc85060, 0xf08890, 0xf8d0d0, 0, 0xf0a0a8, 0xf8e0e0, 0, 0, 0xf0c040, 0.5f, 0.012f, 0, {L{}, L{}, L{}},
           11101}},
    // Bronze telescope: the wild olive bronze.
    {112, {0x4a5020, 0x8a8a48, 0xd8d0a0, 0, 0x6a6a38, 0xa8a070, 0, 0, 0xd0a040, 0.35f, 0.012f, 0, {L{}, L{}, L{}},
           11201}},
    // Tiger telescope: black with red patches.
    {113, {0x101010, 0x282424, 0x483830, 0, 0x201818, 0xd03020, 0, 0, 0xd0a040, 0.35f, 0.012f, 0,
           {L{M::Blotches, 0xd83020, 0.06f, 0.4f, -0.1f, 1.1f}, L{}, L{}}, 11301}},
    // Common goldfish: goldfish orange.
    {114, {0xc85010, 0xf07818, 0xf8c080, 0, 0xf08830, 0xf8c090, 0, 0, 0xf0c040, 0.4f, 0.012f, 0, {L{}, L{}, L{}},
           11401}},
    // Bubble eye: apricot.
    {115, {0xe09070, 0xf8c8a0, 0xfff0e0, 0, 0xf8d0b0, 0xfff0e8, 0, 0, 0x303030, 0.5f, 0.012f, 0, {L{}, L{}, L{}},
           11501}},
    // High-sailed sarasa: a red saddle over white.
    {116, {0xe8e4e0, 0xf8f6f4, 0xffffff, 0, 0xf0e8e4, 0xffffff, 0, 0, 0x303030, 0.5f, 0.012f, 0,
           {L{M::Band, 0xd82818, 0, 0, 0.5f, 1.2f, 0.15f, 0.85f}, L{}, L{}}, 11601}},
    // Comet: red above, yellow below.
    {117, {0xb81810, 0xe04020, 0xf8e060, 0, 0xf0a040, 0xf8e0a0, 0, 0, 0xf0c040, 0.4f, 0.012f, 0,
           {L{M::Band, 0xf8d040, 0, 0, -0.2f, 0.4f, 0.0f, 1.1f}, L{}, L{}}, 11701}},
    // Slate telescope with tall globes: blue-black over bronze.
    {118, {0x202838, 0x404858, 0x907850, 0, 0x384050, 0x707888, 0, 0, 0xd0a040, 0.35f, 0.012f, 0, {L{}, L{}, L{}},
           11801}},
    // Red lionhead-hooded oranda: pure red.
    {119, {0xa00c08, 0xe02010, 0xf07050, 0, 0xe84030, 0xf8a090, 0, 0, 0xf0c040, 0.45f, 0.012f, 0, {L{}, L{}, L{}},
           11901}},
    // Panda telescope: white and black.
    {120, {0xe0e0e0, 0xf4f4f4, 0xffffff, 0, 0x202020, 0x606060, 0, 0, 0xc0a040, 0.3f, 0.012f, 0,
           {L{M::Blotches, 0x101010, 0.07f, 0.45f, -0.1f, 1.1f}, L{}, L{}}, 12001}},
    // Calico ryukin: cream with orange and black.
    {121, {0xe0d0b8, 0xf4ecdc, 0xfffaf0, 0, 0xf0e8d8, 0xffffff, 0, 0, 0xd0a040, 0.5f, 0.012f, 0,
           {L{M::Blotches, 0xf07020, 0.05f, 0.35f, 0.2f, 1.1f},
            L{M::Spots, 0x101010, 0.01f, 0.35f, -1.0f, 2.0f, 0.0f, 1.0f, 0, Where::BodyAndFins}, L{}},
           12101}},
    // Blue oranda.
    {122, {0x203c70, 0x4a6aa0, 0xa8c0e0, 0, 0x5a78b0, 0xa0b8e0, 0, 0, 0xd0b060, 0.45f, 0.012f, 0, {L{}, L{}, L{}},
           12201}},
    // Lavender: a purple-brown, the fins lighter.
    {123, {0x5a3a4a, 0x8a6a7a, 0xd0b8c0, 0, 0xa88898, 0xe0d0d8, 0, 0, 0xd0a040, 0.45f, 0.012f, 0, {L{}, L{}, L{}},
           12301}},
    // Copper pompom.
    {124, {0x803818, 0xb06838, 0xe0b088, 0, 0xc07848, 0xf0c8a0, 0, 0, 0xf0c040, 0.4f, 0.012f, 0, {L{}, L{}, L{}},
           12401}},
};

struct ClassPainter {
    const char* className;
    Image (*paint)(const SkinLook&);
};

constexpr ClassPainter kPainters[] = {
    {"CFishAmago", PaintAmagoSkin},
    {"CFishAngel", PaintAngelSkin},
    {"CFishAngelS", PaintAngelSSkin},
    {"CFishAsiaArowana", PaintAsiaArowanaSkin},
    {"CFishBenizake", PaintBenizakeSkin},
    {"CFishBlueTang", PaintBlueTangSkin},
    {"CFishDemeKin", PaintDemeKinSkin},
    {"CFishGuppyBlueGrass", PaintGuppyBlueGrassSkin},
    {"CFishHariyoM", PaintHariyoMSkin},
    {"CFishKazika", PaintKazikaSkin},
    {"CFishKihada", PaintKihadaSkin},
    {"CFishManta", PaintMantaSkin},
    {"CFishModel01", PaintModel01Skin},
    {"CFishModel02", PaintModel02Skin},
    {"CFishModel03", PaintModel03Skin},
    {"CFishModel04", PaintModel04Skin},
    {"CFishModel05", PaintModel05Skin},
    {"CFishModel06", PaintModel06Skin},
    {"CFishModel07", PaintModel07Skin},
    {"CFishBora", PaintBoraSkin},
    {"CFishModel08", PaintModel08Skin},
    {"CFishModel10", PaintModel10Skin},
    {"CFishModel11", PaintModel11Skin},
    {"CFishModel09", PaintModel09Skin},
    {"CFishNeonTetra", PaintNeonTetraSkin},
    {"CFishOikawa", PaintOikawaSkin},
    {"CFishRantyu", PaintRantyuSkin},
    {"CFishShovelNose", PaintShovelNoseSkin},
    {"CFishZatou", PaintZatouSkin},
};

const SkinLook* LookOf(int species) {
    for (const SpeciesLook& row : kLooks)
        if (row.species == species) return &row.look;
    return nullptr;
}

}  // namespace

bool PaintClassSkin(int species, Image& skin) {
    const SkinLook* look = LookOf(species);
    if (!look) return false;
    for (const PaintedSpecies& painted : kPaintedSpecies) {
        if (painted.species != species) continue;
        for (const ClassPainter& painter : kPainters) {
            if (std::strcmp(painter.className, painted.className) != 0) continue;
            skin = painter.paint(*look);
            return true;
        }
    }
    return false;
}

}  // namespace assetgen
