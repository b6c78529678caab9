// Which vertices each class's waves move, by which value, which way and on
// which segment, with the body straight and bent: every class draws still,
// then with one wave slot moved, and the vertices that moved must be those
// its ties list, each by its wave value; the parts no wave moves must turn
// with their segments. A class adds its rows here.
//
// A tie row: {part, slot, {first vertex, columns, vertices per column, the
// one of them that moves (all if left out), bands, vertices from band to
// band}, the Waves value, the direction per unit of it, times the size or
// not, the segment each column rides}.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string>

#include "models/FishAmago.h"
#include "models/FishAngel.h"
#include "models/FishAngelS.h"
#include "models/FishAsiaArowana.h"
#include "models/FishBenizake.h"
#include "models/FishBlueTang.h"
#include "models/FishBora.h"
#include "models/FishDemeKin.h"
#include "models/FishGuppyBlueGrass.h"
#include "models/FishHariyoM.h"
#include "models/FishKazika.h"
#include "models/FishKihada.h"
#include "models/FishKoi.h"
#include "models/FishManbou.h"
#include "models/FishManta.h"
#include "models/FishMedakaF.h"
#include "models/FishModel01.h"
#include "models/FishModel02.h"
#include "models/FishModel03.h"
#include "models/FishModel04.h"
#include "models/FishModel05.h"
#include "models/FishModel06.h"
#include "models/FishModel07.h"
#include "models/FishModel08.h"
#include "models/FishModel09.h"
#include "models/FishModel10.h"
#include "models/FishModel11.h"
#include "models/FishModel12.h"
#include "models/FishModel13.h"
#include "models/FishNamazu.h"
#include "models/FishNeonTetra.h"
#include "models/FishOikawa.h"
#include "models/FishRantyu.h"
#include "models/FishRedBetta.h"
#include "models/FishRedDevil.h"
#include "models/FishSharksucker.h"
#include "models/FishShovelNose.h"
#include "models/FishTurquoiseDiscus.h"
#include "models/FishZatou.h"
#include "models_wave_ties.h"

namespace {

using namespace wave_ties;

// Runs of equal values: {value, how many} each.
std::vector<int> Runs(std::initializer_list<std::pair<int, int>> runs) {
    // Expands the {value, count} pairs in order into one flat list with an entry per column:
    // Runs({{12, 5}, {13, 10}, {12, 5}}) gives five 12s, ten 13s and five 12s, twenty entries.
    std::vector<int> values;
    // A count of zero adds nothing, so the length is the sum of the counts; each list built here
    // has exactly as many entries as the columns of the ties that use it, e.g. 45 for the chub's
    // anal fin and 38 for Model09's anal outer row.
    for (const auto& [value, count] : runs) values.insert(values.end(), static_cast<std::size_t>(count), value);
    return values;
}

// A fan whose root points serve three columns each.
const std::vector<int> kThreeToARoot = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};

// The tuna's finlets, two columns to a finlet g, blend from segments 8 and 9
// to 12 and 13 over ten finlets, their heading and their sway alike.
float FinletSway(const float* body, int column) {
    // Integer division pairs the columns: columns 0 and 1 are finlet 0, columns 18 and 19 finlet
    // 9.
    const float g = static_cast<float>(column / 2);
    // The four weights add to 1 for every g, so the result is a weighted mean: finlet 0 gives the
    // mean of segments 8 and 9, column 10 (g = 5) gives 0.25 × (b8 + b9) + 0.25 × (b12 + b13), and
    // finlet 9 still keeps a 0.05 share of segments 8 and 9.
    return (0.5f - 0.05f * g) * (body[8] + body[9]) + 0.05f * g * (body[12] + body[13]);
}
// The same twenty headings serve the upper and the lower finlet rows.
Segs FinletSegments() {
    std::vector<float> segments;
    // Both columns of a finlet share one heading, 0.4 of a segment further back per finlet:
    // columns 0 and 1 ride 8.5, column 5 rides 9.3, columns 18 and 19 ride 12.1.
    for (int c = 0; c < 20; ++c) segments.push_back(8.5f + 0.4f * static_cast<float>(c / 2));
    // EachOn takes one segment per column, in column order.
    return EachOn(segments);
}

// The sculpin's anal fin columns, some between two segments.
Segs KazikaAnal() { return EachOn({7.5f, 8, 8.5f, 9, 9, 10, 11, 11.5f, 11.5f, 12, 13}); }

// The salmon's tail roots, five columns to each.
const std::vector<int> kAmagoTailRoots = Runs({{12, 5}, {13, 10}, {12, 5}});

// The neon's anal fin, two pairs to a segment from 10 on; the chub's, four
// fans on segments 14 down to 11, the rearmost first.
const std::vector<int> kNeonAnal = Runs({{10, 2}, {11, 2}, {12, 2}, {13, 2}, {14, 2}, {15, 2}});
// Eleven columns each on segments 14, 13 and 12, then twelve on 11: 45 entries, the chub anal
// fin's column count, used for both its sway and its heading.
const std::vector<int> kOikawaAnal = Runs({{14, 11}, {13, 11}, {12, 11}, {11, 12}});

// The ray's wing edge, columns 3 to 9 rising toward the tip.
const std::vector<int> kWingTip = {0, 1, 2, 3, 2, 1, 0};

// A column that rides the given segments sways with them; one between two
// segments (a half) sways by the mean of theirs.
template <std::size_t N, const float (&segments)[N]>
float SwayAt(const float* sway, int column) {
    // The column indexes the array unchecked, so it must be below N; every use here pairs an array
    // with a tie of exactly N columns, and N must equal the array's length or the reference
    // parameter does not compile.
    const float s = segments[column];
    // Truncation picks the segment at or in front of the entry: 6.5 gives 6.
    const int i = static_cast<int>(s);
    // A whole entry reads one sway value; any fraction, not only a half, reads the plain mean of
    // segments i and i + 1: kArowanaDorsal column 1 (5.5) sways by (sway[5] + sway[6]) / 2, column
    // 2 (6) by sway[6].
    return s == static_cast<float>(i) ? sway[i] : (sway[i] + sway[i + 1]) / 2;
}

// The segments the columns of the fins on the midplane ride, each class's
// own; a half lies between two segments.
constexpr float kArowanaDorsal[] = {5, 5.5f, 6, 6, 6.5f, 6.5f, 6.5f, 7, 7};
// Column 0 rides segment 4 while column 1 is already on 5: neighbouring columns may sit a whole
// segment apart.
constexpr float kArowanaAnal[] = {4, 5, 5, 6, 6.5f, 7, 7};
// Symmetric about column 4: both end columns on 7, the next ones in on 7.5, the middle five on 8.
constexpr float kArowanaTail[] = {7, 7.5f, 8, 8, 8, 8, 8, 7.5f, 7};
// No halves, so SwayAt reads a single sway value for every column: four on segment 4, four on 5.
constexpr float kModel03RearDorsal[] = {4, 4, 4, 4, 5, 5, 5, 5};
// Columns 3 and 4 sway by the mean of segments 4 and 5, columns 7 to 9 by the mean of 5 and 6.
constexpr float kModel03Anal[] = {4, 4, 4, 4.5f, 4.5f, 5, 5, 5.5f, 5.5f, 5.5f};
// Only the first and last of the 13 tail columns ride segment 7; the eleven between ride 8.
constexpr float kModel03Tail[] = {7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7};
// Columns 0 to 5 sway by the mean of segments 3 and 4, columns 6 to 9 by segment 4 alone.
constexpr float kModel06Dorsal[] = {3.5f, 3.5f, 3.5f, 3.5f, 3.5f, 3.5f, 4, 4, 4, 4};
// All six columns sway by the mean of segments 6 and 7; the tie's heading is On(6.5f), so sway and
// heading come from the same point.
constexpr float kModel06SecondDorsal[] = {6.5f, 6.5f, 6.5f, 6.5f, 6.5f, 6.5f};
// Two columns on segment 8 at each end, nine on 9 between.
constexpr float kModel06Tail[] = {8, 8, 9, 9, 9, 9, 9, 9, 9, 9, 9, 8, 8};
// Five columns on segment 7, the last one on 8.
constexpr float kModel08SecondDorsal[] = {7, 7, 7, 7, 7, 8};
// The middle four columns average segments 6 and 7; the two at each end ride 6.
constexpr float kModel08Anal[] = {6, 6, 6.5f, 6.5f, 6.5f, 6.5f, 6, 6};
// The first column and the last two ride segment 8, the seven between ride 9.
constexpr float kModel08Tail[] = {8, 9, 9, 9, 9, 9, 9, 9, 8, 8};
// Climbs by halves from segment 5 to 7; columns 4 and 5 average segments 6 and 7.
constexpr float kModel10Dorsal[] = {5, 5.5f, 5.5f, 6, 6.5f, 6.5f, 7, 7};
// Three columns on segment 8, then one averaging 8 and 9, then one on 9.
constexpr float kModel10SecondDorsal[] = {8, 8, 8, 8.5f, 9};
// Two columns on segment 7, three averaging 7 and 8, four on 8.
constexpr float kModel10Anal[] = {7, 7, 7.5f, 7.5f, 7.5f, 8, 8, 8, 8};
// Fourteen entries: two on segment 10 at each end, ten on 11 between.
constexpr float kModel10Tail[] = {10, 10, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 10, 10};
// Jumps from segment 5 to 6 between columns 1 and 2; the last three average segments 6 and 7.
constexpr float kModel11Dorsal[] = {5, 5, 6, 6, 6, 6.5f, 6.5f, 6.5f};
// All eight pelvic columns sway by the mean of segments 5 and 6, the same 5.5 the tie's On(5.5f)
// heading uses.
constexpr float kModel11Pelvic[] = {5.5f, 5.5f, 5.5f, 5.5f, 5.5f, 5.5f, 5.5f, 5.5f};
// Serves only as the dorsal outer row's headings; no row reads sway through it.
constexpr float kModel12Dorsal[] = {2.5f, 3, 3, 3, 3, 3.5f, 3.5f, 3.5f, 4, 4, 4, 4};
// Columns 3 and 4 step from segment 5 straight to 6; the last three ride 7.
constexpr float kModel12RearDorsal[] = {4, 4.5f, 5, 5, 6, 6, 6.5f, 7, 7, 7};
// Four columns average segments 4 and 5, four ride 5, one averages 5 and 6, two ride 6.
constexpr float kModel12Anal[] = {4.5f, 4.5f, 4.5f, 4.5f, 5, 5, 5, 5, 5.5f, 6, 6};
// Both end columns average segments 7 and 8; the twelve between sway with 8.
constexpr float kModel12Tail[] = {7.5f, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7.5f};
// Headings only, for the 15 dorsal outer columns, from segment 3 to 6.
constexpr float kModel13Dorsal[] = {3, 3, 3, 3.5f, 4, 4, 4.5f, 4.5f, 5.5f, 5.5f, 5.5f, 5.5f, 6, 6, 6};
// Half a segment per column from 7 to 10, then column 8 jumps to 11.
constexpr float kModel13RearDorsal[] = {7, 7.5f, 8, 8.5f, 9, 9.5f, 10, 10, 11};
// Used for sway only: the anal tie's heading is On(10) for every column, so column 0 turns with
// segment 10 but sways by the mean of segments 6 and 7.
constexpr float kModel13AnalSway[] = {6.5f, 7, 7, 7.5f, 8, 8, 8, 8.5f, 9, 9};
// Nineteen entries: the two ends on segment 12, the seventeen between averaging 12 and 13.
constexpr float kModel13Tail[] = {12, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f,
                                  12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12};
// Headings only, for the 14 front dorsal tip columns, from segment 4 to 6.
constexpr float kModel04FrontDorsal[] = {4, 4.5f, 4.5f, 5, 5, 5, 5, 5.5f, 5.5f, 6, 6, 6, 6, 6};
// Columns 4 to 7 ride segment 8; the last two ride 9.
constexpr float kModel04RearDorsal[] = {6, 6.5f, 7, 7, 8, 8, 8, 8, 9, 9};
// Thirteen entries from segment 6 to 9; the last column steps from 8 straight to 9.
constexpr float kModel04Anal[] = {6, 6.5f, 6.5f, 7, 7, 7.5f, 7.5f, 7.5f, 8, 8, 8, 8, 9};
// Column 0 already sways by the mean of segments 10 and 11; the last two average 12 and 13.
constexpr float kBoraAnal[] = {10.5f, 11, 11, 11.5f, 12, 12, 12.5f, 12.5f};
// Three columns on segment 10, three on 11, two on 12.
constexpr float kMedakaDorsal[] = {10, 10, 10, 11, 11, 11, 12, 12};
// Fourteen entries from 7.5 to 12, the last three on segment 12.
constexpr float kMedakaAnal[] = {7.5f, 8, 8, 8.5f, 8.5f, 9, 9, 10, 10, 11, 11, 12, 12, 12};
// Two columns per segment, from 8 to 14.
constexpr float kKoiDorsal[] = {8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14};
// Three columns per segment, from 13 to 15.
constexpr float kKoiAnal[] = {13, 13, 13, 14, 14, 14, 15, 15, 15};
// Nineteen entries: two columns per segment from 7 to 15, the last column alone on 16.
constexpr float kNamazuAnal[] = {7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16};


// Builds the table of every class's ties and rides on the first call and returns that same vector
// on every call after; the Waves aliases let each row point at the member of its class's wave
// record it reads.
const std::vector<ClassTies>& AllTies() {
    using Angel = CFishAngel::Waves;
    using Discus = CFishTurquoiseDiscus::Waves;
    using Guppy = CFishGuppyBlueGrass::Waves;
    using Zatou = CFishZatou::Waves;
    using DemeKin = CFishDemeKin::Waves;
    using Hariyo = CFishHariyoM::Waves;
    using RedDevil = CFishRedDevil::Waves;
    using BlueTang = CFishBlueTang::Waves;
    using Kihada = CFishKihada::Waves;
    using Kazika = CFishKazika::Waves;
    using Amago = CFishAmago::Waves;
    using Manta = CFishManta::Waves;
    using Model02 = CFishModel02::Waves;
    using Benizake = CFishBenizake::Waves;
    using Model01 = CFishModel01::Waves;
    using AngelS = CFishAngelS::Waves;
    using Model07 = CFishModel07::Waves;
    using Arowana = CFishAsiaArowana::Waves;
    using Model03 = CFishModel03::Waves;
    using Model05 = CFishModel05::Waves;
    using Model06 = CFishModel06::Waves;
    using Model08 = CFishModel08::Waves;
    using Model10 = CFishModel10::Waves;
    using Model11 = CFishModel11::Waves;
    using Model12 = CFishModel12::Waves;
    using Model13 = CFishModel13::Waves;
    using Model04 = CFishModel04::Waves;
    using Bora = CFishBora::Waves;
    using Medaka = CFishMedakaF::Waves;
    using Manbou = CFishManbou::Waves;
    using Koi = CFishKoi::Waves;
    using Namazu = CFishNamazu::Waves;
    using Neon = CFishNeonTetra::Waves;
    using Oikawa = CFishOikawa::Waves;
    using Rantyu = CFishRantyu::Waves;
    using RedBetta = CFishRedBetta::Waves;
    using Sharksucker = CFishSharksucker::Waves;
    using ShovelNose = CFishShovelNose::Waves;
    using Model09 = CFishModel09::Waves;
    // A third field such as {744, 7, 2, 1, 2, 14} reads as two bands 14 vertices apart of 7
    // columns with two vertices each, only vertex 1 moving: 14 vertices for that row. For the
    // angel body, 16 columns of 2 vertices fill 32 of each 64-vertex band, so the mirrored row
    // starting at 32 covers the rest. Rows may share vertices under different slots, like the
    // guppy's dorsal fin (slot 0) and dorsal edge (slot 3) at 368, because each slot is moved and
    // checked alone.
    static const std::vector<ClassTies> kTies = {
        Class<CFishAngel>("CFishAngel", 0, {
            // body: 9 bands of 16 columns, each band as stored then mirrored: the flanks part
            {"body", 0, {0, 16, 2, Verts::kAll, 9, 64}, Along(&Angel::body), {0, 1, 0}, true, From(0)},
            {"body mirrored", 0, {32, 16, 2, Verts::kAll, 9, 64}, Along(&Angel::body), {0, -1, 0}, true, From(0)},
            {"tail", 0, {820, 15, 2}, At(&Angel::body, 15), {0, 1, 0}, true, On(15)},
            // pectoral fans: root, then edge point c; both fins beat toward +y
            {"pectoral edges", 4, {744, 7, 2, 1, 2, 14}, Along(&Angel::pectoral), {1, 1, 0}, true, On(4)},
            {"left pelvic", 6, {772, 8, 2}, Along(&Angel::pelvic), {0, 1, 1}, true, On(4)},
            {"right pelvic", 6, {788, 8, 2}, Along(&Angel::pelvic), {0, -1, -1}, true, On(4)},
            {"anal outer row", 8, {804, 8, 2, 1}, Along(&Angel::anal), {0, 1, 0}, true, From(7)},
            {"upper dorsal", 3, {704, 5, 2, Verts::kAll, 4, 10}, Along(&Angel::dorsal), {0, 1, 0}, true, From(0)},
            {"tail edge", 9, {820, 15, 2, 1}, Along(&Angel::tail), {0, 1, 0}, true, On(15)},
        }),
        Class<CFishTurquoiseDiscus>("CFishTurquoiseDiscus", 1, {
            {"front dorsal edge", 3, {480, 4, 2, 0}, Along(&Discus::dorsalFront), {0, 1, 0}, true, From(4)},
            {"rear dorsal edge", 4, {488, 7, 2, 0}, Along(&Discus::dorsalRear), {0, 1, 0}, true, From(7)},
            // the pectoral fans between segments 3 and 4; the right one mirrors the sideways beat only
            {"left pectoral edge", 5, {502, 16, 2, 0}, Along(&Discus::pectoral), {1, 1, 0}, true, On(3.5f)},
            {"right pectoral edge", 5, {534, 16, 2, 0}, Along(&Discus::pectoral), {1, -1, 0}, true, On(3.5f)},
            {"left pelvic", 7, {566, 5, 2}, Along(&Discus::pelvic), {0, 1, 1}, true, On(3)},
            {"right pelvic", 7, {576, 5, 2}, Along(&Discus::pelvic), {0, -1, -1}, true, On(3)},
            {"front anal edge", 8, {586, 4, 2, 1}, Along(&Discus::analFront), {0, 1, 0}, true, From(6)},
            // the rear anal fin ripples along its base line
            {"rear anal base", 9, {594, 5, 2, 0}, Along(&Discus::analRear), {0, 1, 0}, true, From(9)},
            {"tail edge", 10, {604, 20, 2, 0}, Along(&Discus::tail), {0, 1, 0}, true, On(13)},
        }),
        Class<CFishGuppyBlueGrass>("CFishGuppyBlueGrass", 3, {
            // body: 4 bands of 23 columns, each followed by its mirror, both swaying the same way
            {"body", 0, {0, 23, 2, Verts::kAll, 8, 46}, Along(&Guppy::body), {0, 1, 0}, true, From(0)},
            // the dorsal fin's columns ride and sway with segments 17 to 22 and back to 21
            {"dorsal fin", 0, {368, 9, 2}, Each(&Guppy::body, {17, 18, 19, 20, 21, 22, 21, 21, 21}), {0, 1, 0}, true,
             EachOn({17, 18, 19, 20, 21, 22, 21, 21, 21})},
            {"dorsal edge", 3, {368, 9, 2, 1}, Along(&Guppy::dorsal), {0, 1, 0}, true,
             EachOn({17, 18, 19, 20, 21, 22, 21, 21, 21})},
            // pectoral fans, -y then +y: both edges beat toward +x and +y
            {"pectoral edges", 4, {586, 9, 2, 1, 2, 18}, Along(&Guppy::pectoral), {1, 1, 0}, true, On(12)},
            {"pelvic fins", 0, {622, 7, 2, Verts::kAll, 2, 14}, At(&Guppy::body, 16), {0, 1, 0}, true, On(16)},
            {"-y pelvic edge", 6, {622, 7, 2, 1}, Along(&Guppy::pelvic), {0, 1, 0}, true, On(16)},
            {"+y pelvic edge", 6, {636, 7, 2, 1}, Along(&Guppy::pelvic), {0, -1, 0}, true, On(16)},
            {"tail", 0, {650, 37, 2}, At(&Guppy::body, 21), {0, 1, 0}, true, On(21)},
            {"tail edge", 8, {650, 37, 2, 1}, Along(&Guppy::tail), {0, 1, 0}, true, On(21)},
        }),
        Class<CFishZatou>("CFishZatou", 85, {
            // body: 10 bands of 20 columns, both halves sway the same way
            {"body", 0, {0, 20, 2, Verts::kAll, 10, 40}, Along(&Zatou::ramp), {0, 1, 0}, true, From(0)},
            {"-y flipper outline", 3, {500, 13, 2, 0}, Along(&Zatou::flap), {0, 1, 1}, true, On(5)},
            {"+y flipper outline", 3, {526, 13, 2, 0}, Along(&Zatou::flap), {0, -1, 1}, true, On(5)},
            {"fluke outline sway", 0, {552, 23, 2, 0}, At(&Zatou::ramp, 19), {0, 1, 0}, true, On(19)},
            {"fluke root sway", 0, {552, 23, 2, 1}, At(&Zatou::ramp, 18), {0, 1, 0}, true, On(19)},
            {"fluke outline beat", 9, {552, 23, 2, 0}, Along(&Zatou::beat), {0, 0, 1}, true, On(19)},
        }),
        Class<CFishDemeKin>("CFishDemeKin", 2, {
            // body: 8 bands of 17 stations, each followed by its mirror, both swaying the same way
            {"body", 0, {0, 17, 2, Verts::kAll, 16, 34}, Along(&DemeKin::body), {0, 1, 0}, true, From(0)},
            {"dorsal fin", 0, {712, 10, 2}, Along(&DemeKin::body, 6), {0, 1, 0}, true, From(6)},
            // the dorsal wave goes on without the geometry scale
            {"dorsal tip", 3, {712, 10, 2, 1}, Along(&DemeKin::dorsal), {0, 1, 0}, false, From(6)},
            {"front fin tips", 4, {732, 8, 2, 1, 2, 16}, Along(&DemeKin::frontFin), {1, 1, 0}, true, From(6)},
            {"left middle fin tip", 6, {764, 10, 2, 1}, Along(&DemeKin::midFin), {0, 1, 0}, true, On(8)},
            {"right middle fin tip", 6, {792, 10, 2, 1}, Along(&DemeKin::midFin), {0, -1, 0}, true, On(8)},
            {"rear fins", 0, {820, 7, 2, Verts::kAll, 2, 14}, At(&DemeKin::body, 11), {0, 1, 0}, true, On(11)},
            {"left rear fin tip", 8, {820, 7, 2, 1}, Along(&DemeKin::rearFin), {0, 1, 0}, true, On(11)},
            {"right rear fin tip", 8, {834, 7, 2, 1}, Along(&DemeKin::rearFin), {0, -1, 0}, true, On(11)},
            // the tail lobes sit on station 16 and sway with station 15
            {"tail lobes", 0, {848, 21, 2, Verts::kAll, 2, 42}, At(&DemeKin::body, 15), {0, 1, 0}, true, On(16)},
            {"tail lobe tips", 10, {848, 21, 2, 1, 2, 42}, Along(&DemeKin::tail), {1, 1, 0}, true, On(16)},
        }),
        Class<CFishHariyoM>("CFishHariyoM", 4, {
            // body: 8 bands of 15 columns, each followed by its mirror
            {"body", 0, {0, 15, 2, Verts::kAll, 16, 30}, Along(&Hariyo::body), {0, 1, 0}, true, From(0)},
            {"dorsal fin", 0, {608, 5, 2}, Along(&Hariyo::body, 9), {0, 1, 0}, true, From(9)},
            {"dorsal edge", 3, {608, 5, 2, 1}, Along(&Hariyo::dorsal), {0, 1, 0}, true, From(9)},
            {"-y pectoral edge", 4, {618, 9, 2, 1}, Along(&Hariyo::pectoral), {1, 1, 0}, true, On(5.5f)},
            {"+y pectoral edge", 4, {636, 9, 2, 1}, Along(&Hariyo::pectoral), {1, -1, 0}, true, On(5.5f)},
            {"-y pelvic fin", 6, {654, 7, 2, Verts::kAll, 2, 14}, Along(&Hariyo::pelvic), {0, 1, 0}, true, On(6.5f)},
            {"+y pelvic fin", 6, {682, 7, 2, Verts::kAll, 2, 14}, Along(&Hariyo::pelvic), {0, -1, 0}, true, On(6.5f)},
            {"anal fin", 0, {710, 4, 2}, Each(&Hariyo::body, {10, 11, 12, 12}), {0, 1, 0}, true, EachOn({10, 11, 12, 12})},
            {"anal edge", 8, {710, 4, 2, 1}, Along(&Hariyo::anal), {0, 1, 0}, true, EachOn({10, 11, 12, 12})},
            {"tail", 0, {718, 12, 2}, At(&Hariyo::body, 13), {0, 1, 0}, true, On(13)},
            {"tail edge", 9, {718, 12, 2, 1}, Along(&Hariyo::tail), {0, 1, 0}, true, On(13)},
        }, {
            {"front dorsal fin A", {814, 7, 2, Verts::kAll, 2, 14}, On(6)},
            {"front dorsal fin B", {842, 7, 2, Verts::kAll, 2, 14}, On(7)},
        }),
        Class<CFishRedDevil>("CFishRedDevil", 5, {
            {"body", 0, {0, 18, 2, Verts::kAll, 16, 36}, Along(&RedDevil::sway), {0, 1, 0}, true, From(0)},
            // the dorsal fin's first 8 columns ride segments 8 to 15, the rest segment 16
            {"dorsal fin", 0, {684, 13, 2}, Each(&RedDevil::sway, {8, 9, 10, 11, 12, 13, 14, 15, 16, 16, 16, 16, 16}),
             {0, 1, 0}, true, EachOn({8, 9, 10, 11, 12, 13, 14, 15, 16, 16, 16, 16, 16})},
            {"dorsal edge", 3, {684, 8, 2, 1}, Along(&RedDevil::dorsal), {0, 1, 0}, true, From(8)},
            {"dorsal rear", 3, {700, 5, 2}, Along(&RedDevil::dorsal, 8), {0, 1, 0}, true, On(16)},
            {"left pectoral edge", 4, {710, 21, 2, 1}, Along(&RedDevil::pectoral), {1, -1, 0}, true, On(8)},
            {"right pectoral edge", 4, {752, 21, 2, 1}, Along(&RedDevil::pectoral), {1, 1, 0}, true, On(8)},
            {"left pelvic", 6, {794, 8, 2}, Along(&RedDevil::pelvic), {0, 1, 0}, true, On(7.5f)},
            {"right pelvic", 6, {810, 8, 2}, Along(&RedDevil::pelvic), {0, -1, 0}, true, On(7.5f)},
            {"anal fin", 0, {826, 9, 2}, Each(&RedDevil::sway, {11, 12, 13, 14, 15, 16, 16, 16, 16}), {0, 1, 0}, true,
             EachOn({11, 12, 13, 14, 15, 16, 16, 16, 16})},
            {"anal edge", 8, {826, 5, 2, 1}, Along(&RedDevil::anal), {0, 1, 0}, true, From(11)},
            {"anal rear", 8, {836, 4, 2}, Along(&RedDevil::anal, 5), {0, 1, 0}, true, On(16)},
            {"tail", 0, {844, 27, 2}, At(&RedDevil::sway, 17), {0, 1, 0}, true, On(17)},
            {"tail edge", 9, {844, 27, 2, 1}, Along(&RedDevil::tail), {0, 1, 0}, true, On(17)},
        }),
        Class<CFishBlueTang>("CFishBlueTang", 6, {
            // body: 8 bands of 14 columns, each followed by its mirror
            {"body", 0, {0, 14, 2, Verts::kAll, 16, 28}, Along(&BlueTang::body), {0, 1, 0}, true, From(0)},
            // the dorsal fin steps a ninth of the way from between segments 2 and 3 to between 11 and 12
            {"dorsal fin", 0, {576, 11, 2},
             Formula(&BlueTang::body,
                     [](const float* w, int j) {
                         // p and q are the means of segments 2 and 3 and of 11 and 12.
                         const float p = (w[2] + w[3]) / 2, q = (w[11] + w[12]) / 2;
                         // Each column adds a ninth of q - p: column 0 sways by p, column 9 by q,
                         // and column 10 of this 11-column fin a further ninth past q.
                         return p + static_cast<float>(j) * (q - p) / 9;
                     }),
             {0, 1, 0}, true, From(2.5f)},
            {"dorsal tip", 3, {576, 11, 2, 0}, Along(&BlueTang::dorsal), {0, 1, 0}, true, From(2.5f)},
            // both pectoral fins move the same way, y included; the root column stays
            {"left pectoral", 4, {598, 7, 2}, Along(&BlueTang::pectoral), {4, 1, 2}, true, On(3)},
            {"right pectoral", 4, {614, 7, 2}, Along(&BlueTang::pectoral), {4, 1, 2}, true, On(3)},
            // a fan: three columns to each root point, each taking the pelvic value of its root
            {"left pelvic edge", 6, {630, 15, 2, 0}, Each(&BlueTang::pelvic, kThreeToARoot), {0, 1, 0}, true, On(3)},
            {"right pelvic edge", 6, {660, 15, 2, 0}, Each(&BlueTang::pelvic, kThreeToARoot), {0, -1, 0}, true, On(3)},
            {"anal fin", 0, {690, 6, 2}, Along(&BlueTang::body, 6), {0, 1, 0}, true, From(6)},
            {"tail", 0, {702, 6, 2}, Each(&BlueTang::body, {12, 13, 13, 13, 13, 13}), {0, 1, 0}, true,
             EachOn({12, 13, 13, 13, 13, 13})},
        }),
        Class<CFishKihada>("CFishKihada", 7, {
            {"body", 0, {0, 15, 2, Verts::kAll, 16, 30}, Along(&Kihada::body), {0, 1, 0}, true, From(0)},
            // bent from segment 4 at its front toward 7 at its rear
            {"first dorsal edge", 3, {608, 10, 2, 0}, Along(&Kihada::dorsal), {0, 1, 0}, true, From(4, 0.3f)},
            {"upper finlets", 0, {640, 20, 2}, Formula(&Kihada::body, FinletSway), {0, 1, 0}, true, FinletSegments()},
            // both pectoral fins beat up and down alike; the leading edge rides segment 3, the rear one 4
            {"pectoral leading edges", 6, {680, 7, 2, 0, 2, 14}, Along(&Kihada::pectoral), {0, 0, 1}, true, On(3)},
            {"pectoral rear edges", 6, {680, 7, 2, 1, 2, 14}, Along(&Kihada::pectoral), {0, 0, 1}, true, On(4)},
            {"-y pelvic edge", 8, {708, 5, 2, 0}, Along(&Kihada::pelvic), {0, 1, 0}, true, On(4)},
            {"+y pelvic edge", 8, {718, 5, 2, 0}, Along(&Kihada::pelvic), {0, -1, 0}, true, On(4)},
            {"lower finlets", 0, {738, 20, 2}, Formula(&Kihada::body, FinletSway), {0, 1, 0}, true, FinletSegments()},
            {"tail root", 0, {778, 26, 2, 0}, At(&Kihada::body, 13), {0, 1, 0}, true, On(13)},
            {"tail edge", 0, {778, 26, 2, 1}, At(&Kihada::body, 13), {0, 1, 0}, true, On(14)},
            {"tail edge wave", 12, {778, 26, 2, 1}, Along(&Kihada::tail), {0, 1, 0}, true, On(14)},
        }, {
            {"second dorsal fin edge", {628, 6, 2, 0}, On(7)},
            {"second dorsal fin root", {628, 6, 2, 1}, On(8)},
            {"anal fin", {728, 5, 2}, On(8)},
        }),
        Class<CFishKazika>("CFishKazika", 8, {
            {"body", 0, {0, 14, 2, Verts::kAll, 16, 28}, Along(&Kazika::body), {0, 1, 0}, true, From(0)},
            {"front dorsal top", 3, {560, 5, 2, 1}, Along(&Kazika::frontDorsal), {0, 1, 0}, true,
             EachOn({4.5f, 5, 6, 7, 7.5f})},
            // column 0 between segments 7 and 8, then segments 8 to 13, swaying with them
            {"rear dorsal fin", 0, {570, 7, 2},
             Formula(&Kazika::body, [](const float* b, int c) { return c == 0 ? (b[7] + b[8]) / 2 : b[7 + c]; }),
             {0, 1, 0}, true, EachOn({7.5f, 8, 9, 10, 11, 12, 13})},
            {"rear dorsal top", 4, {570, 7, 2, 1}, Along(&Kazika::rearDorsal), {0, 1, 0}, true,
             EachOn({7.5f, 8, 9, 10, 11, 12, 13})},
            // both pectoral edges beat toward +x and +y
            {"pectoral edges", 5, {584, 14, 2, 1, 2, 28}, Along(&Kazika::pectoral), {1, 1, 0}, true, On(4)},
            {"left pelvic", 7, {640, 7, 2}, Along(&Kazika::pelvic), {0, 1, 0}, true, On(5)},
            {"right pelvic", 7, {654, 7, 2}, Along(&Kazika::pelvic), {0, -1, 0}, true, On(5)},
            // the anal fin, drawn twice: its first strip waves at the edge, the other three whole
            {"anal edge", 9, {668, 11, 2, 1}, Along(&Kazika::anal), {0, 1, 0}, true, KazikaAnal()},
            {"anal strips 2-4", 9, {690, 11, 2, Verts::kAll, 3, 22}, Along(&Kazika::anal), {0, 1, 0}, true, KazikaAnal()},
            {"tail blade edge", 10, {828, 9, 2, 1}, Along(&Kazika::tail), {0, 1, 0}, true, On(13)},
            {"anal edge again", 9, {902, 11, 2, 1}, Along(&Kazika::anal), {0, 1, 0}, true, KazikaAnal()},
            {"anal strips 2-4 again", 9, {924, 11, 2, Verts::kAll, 3, 22}, Along(&Kazika::anal), {0, 1, 0}, true,
             KazikaAnal()},
        }),
        Class<CFishAmago>("CFishAmago", 9, {
            {"body", 0, {0, 14, 2, Verts::kAll, 16, 28}, Along(&Amago::swing), {0, 1, 0}, true, From(0)},
            // variant 0: the dorsal root leans from swing 6 toward swing 8, the edge only waves
            {"dorsal root", 0, {576, 14, 2, 0},
             Formula(&Amago::swing, [](const float* s, int j) { return s[6] + static_cast<float>(j) / 14 * (s[8] - s[6]); }),
             {0, 1, 0}, true, On(8)},
            {"dorsal edge", 3, {576, 14, 2, 1}, Along(&Amago::dorsalWave), {0, 1, 0}, true, On(8)},
            // from between segments 9 and 10 to between 11 and 12
            {"rear dorsal fin", 0, {604, 9, 2},
             Formula(&Amago::swing,
                     [](const float* s, int j) {
                         // Over the nine columns t runs 0, 1/9, ... 8/9, so the last column stops
                         // short of t = 1.
                         const float t = static_cast<float>(j) / 9;
                         // A straight blend of the two means: column 0 sways by the mean of
                         // segments 9 and 10, column 4 (t = 4/9) by 5/9 of that plus 4/9 of the
                         // mean of 11 and 12.
                         return (s[9] + s[10]) / 2 * (1 - t) + (s[11] + s[12]) / 2 * t;
                     }),
             {0, 1, 0}, true, From(9.5f, 2.0f / 9)},
            // both pectoral edges move the same way, y included
            {"pectoral edges", 5, {622, 6, 2, 1, 2, 12}, Along(&Amago::pectoralWave), {4, 1, 2}, true, On(2)},
            {"pelvic fins", 0, {646, 8, 2, Verts::kAll, 2, 16}, At(&Amago::swing, 7), {0, 1, 0}, true, On(7)},
            {"left pelvic edge", 7, {646, 8, 2, 1}, Along(&Amago::pelvicWave), {0, 1, 0}, true, On(7)},
            {"right pelvic edge", 7, {662, 8, 2, 1}, Along(&Amago::pelvicWave), {0, -1, 0}, true, On(7)},
            {"anal fin", 0, {678, 14, 2},
             Formula(&Amago::swing, [](const float* s, int j) { return s[9] + static_cast<float>(j) / 14 * (s[10] - s[9]); }),
             {0, 1, 0}, true, From(9, 1.0f / 14)},
            {"anal edge", 9, {678, 14, 2, 1}, Along(&Amago::analWave), {0, 1, 0}, true, From(9, 1.0f / 14)},
            // four root points on segments 12, 13, 13, 12; the edge on segment 14
            {"tail roots", 0, {706, 20, 2, 0}, Each(&Amago::swing, kAmagoTailRoots), {0, 1, 0}, true,
             EachOn(kAmagoTailRoots)},
            {"tail edge", 0, {706, 20, 2, 1}, At(&Amago::swing, 14), {0, 1, 0}, true, On(14)},
            // the edge flaps sideways by the wave as it is, up and down by it times the size
            {"tail edge flap", 10, {706, 20, 2, 1}, Along(&Amago::tailWave), {0, 1, 0}, false, On(14)},
            {"tail edge lift", 10, {706, 20, 2, 1}, Along(&Amago::tailWave), {0, 0, 1}, true, On(14)},
        }),
        Class<CFishManta>("CFishManta", 10, {
            // the wing edge, rows 4 and 5 of bands 3 to 5, columns 3 to 9: the wave grows toward the tip at
            // column 6; both wings flap alike
            {"wing edge, band 3", 0, {174, 7, 2, 1, 2, 26}, Each(&Manta::wing, kWingTip), {0, 0, 1}, true, On(0)},
            {"wing edge, band 4", 0, {226, 7, 2, Verts::kAll, 2, 26}, Each(&Manta::wing, kWingTip), {0, 0, 1}, true, On(0)},
            {"wing edge, band 5", 0, {278, 7, 2, 0, 2, 26}, Each(&Manta::wing, kWingTip), {0, 0, 1}, true, On(0)},
            {"tail", 1, {376, 10, 2, Verts::kAll, 4, 20}, Along(&Manta::tail), {0, 1, 0}, true, From(0)},
        }),
        Class<CFishModel02>("CFishModel02", 25, {
            {"body", 0, {0, 10, 2, Verts::kAll, 8, 20}, Along(&Model02::sway), {0, 1, 0}, false, From(0)},
            {"dorsal outer", 3, {240, 11, 2, 1}, Along(&Model02::dorsal), {1, 1, 0}, false, On(4.5f)},
            {"rear dorsal outer", 3, {262, 6, 2, 1}, Along(&Model02::rearDorsal), {0, 1, 0}, false, On(7)},
            {"-y pectoral outer", 5, {274, 10, 2, 0}, Along(&Model02::pectoral), {0, 1, 1}, false, On(4)},
            {"+y pectoral outer", 5, {294, 10, 2, 0}, Along(&Model02::pectoral), {0, -1, 1}, false, On(4)},
            {"-y pelvic outer", 7, {314, 7, 2, 0}, Along(&Model02::pelvic), {0, 1, 0}, false, On(4)},
            {"+y pelvic outer", 7, {328, 7, 2, 0}, Along(&Model02::pelvic), {0, -1, 0}, false, On(4)},
            {"anal outer", 9, {342, 6, 2, 1}, Along(&Model02::anal), {0, 1, 0}, false, On(7)},
            {"tail", 0, {354, 15, 2}, At(&Model02::sway, 9), {0, 1, 0}, false, On(9)},
            {"tail trailing edge", 10, {354, 15, 2, 0}, Along(&Model02::tail), {0, 1, 0}, false, On(9)},
        }),
        Class<CFishBenizake>("CFishBenizake", 26, {
            {"body", 0, {0, 12, 2, Verts::kAll, 8, 24}, Along(&Benizake::body), {0, 1, 0}, false, From(0)},
            {"dorsal tips", 3, {328, 4, 2, 0}, Along(&Benizake::dorsal), {1, 1, 0}, false, On(6)},
            // the rear back fin over segments 8 and 9 waves on its lower row
            {"adipose lower row", 3, {336, 5, 2, 1}, Along(&Benizake::adipose), {0, 1, 0}, false,
             EachOn({8, 8.5f, 8.5f, 9, 9})},
            // the pectoral tips rise and close in toward the body: mirror images
            {"-y pectoral tips", 5, {346, 5, 2, 0}, Along(&Benizake::pectoral), {0, 1, 1}, false, On(4)},
            {"+y pectoral tips", 5, {356, 5, 2, 0}, Along(&Benizake::pectoral), {0, -1, 1}, false, On(4)},
            {"-y pelvic roots", 7, {366, 3, 2, 1}, Along(&Benizake::pelvic), {0, 1, 0}, false, On(5)},
            {"+y pelvic roots", 7, {372, 3, 2, 1}, Along(&Benizake::pelvic), {0, -1, 0}, false, On(5)},
            {"anal fin", 0, {378, 5, 2},
             Formula(&Benizake::body, [](const float* b, int c) { return c == 0 ? b[7] : c < 3 ? (b[7] + b[8]) / 2 : b[8]; }),
             {0, 1, 0}, false, EachOn({7, 7.5f, 7.5f, 8, 8})},
            {"anal tips", 9, {378, 5, 2, 0}, Along(&Benizake::anal), {0, 1, 0}, false, EachOn({7, 7.5f, 7.5f, 8, 8})},
            {"tail", 0, {388, 11, 2}, Each(&Benizake::body, {10, 10, 11, 11, 11, 11, 11, 11, 11, 10, 10}), {0, 1, 0}, false,
             EachOn({10, 10, 11, 11, 11, 11, 11, 11, 11, 10, 10})},
            {"tail tips", 10, {388, 11, 2, 0}, Along(&Benizake::tail), {0, 1, 0}, false,
             EachOn({10, 10, 11, 11, 11, 11, 11, 11, 11, 10, 10})},
        }),
        Class<CFishModel01>("CFishModel01", 27, {
            {"body", 0, {0, 9, 2, Verts::kAll, 8, 18}, Along(&Model01::swing), {0, 1, 0}, false, From(0)},
            // strip k joins rows k and k + 1 of the dorsal fin; row k sways by its own value
            {"dorsal rows k", 3, {304, 3, 2, 0, 4, 6}, At(&Model01::dorsalWave, 0).PerBand(1), {0, 1, 0}, false, From(0)},
            {"dorsal rows k + 1", 3, {304, 3, 2, 1, 4, 6}, At(&Model01::dorsalWave, 1).PerBand(1), {0, 1, 0}, false, From(0)},
            // quads between rows k and k + 1 (k = 1..5), the -y fin's then the +y fin's: they beat as mirror images
            {"-y pectoral rows k", 5, {328, 2, 2, 0, 5, 8}, At(&Model01::pectoralWave, 1).PerBand(1), {1, -1, 0}, false, On(1)},
            {"-y pectoral rows k + 1", 5, {328, 2, 2, 1, 5, 8}, At(&Model01::pectoralWave, 2).PerBand(1), {1, -1, 0}, false,
             On(1)},
            {"+y pectoral rows k", 5, {332, 2, 2, 0, 5, 8}, At(&Model01::pectoralWave, 1).PerBand(1), {-1, 1, 0}, false, On(1)},
            {"+y pectoral rows k + 1", 5, {332, 2, 2, 1, 5, 8}, At(&Model01::pectoralWave, 2).PerBand(1), {-1, 1, 0}, false,
             On(1)},
            {"tail", 0, {368, 15, 2}, At(&Model01::swing, 8), {0, 1, 0}, false, On(8)},
            {"tail pairs", 7, {368, 15, 2}, Along(&Model01::tailWave), {0, 0, 1}, false, On(8)},
        }),
        Class<CFishAngelS>("CFishAngelS", 28, {
            {"body", 0, {0, 14, 2, Verts::kAll, 5, 28}, Along(&AngelS::body), {0, 1, 0}, false, From(0)},
            // the outer edge points of columns 5 and 6 flap up: +edge in strip 0, -edge in strip 3, both in strip 4
            {"+y wing edge", 11, {10, 2, 2, 0}, At(&AngelS::flap, 0), {0, 0, 1}, false, From(5)},
            {"-y wing edge", 11, {94, 2, 2, 1}, At(&AngelS::flap, 0), {0, 0, 1}, false, From(5)},
            {"underside edges", 11, {122, 2, 2}, At(&AngelS::flap, 0), {0, 0, 1}, false, From(5)},
            {"front dorsal fin", 0, {140, 4, 2}, At(&AngelS::body, 11), {0, 1, 0}, false, On(11)},
            {"rear dorsal fin", 0, {148, 4, 2}, At(&AngelS::body, 12), {0, 1, 0}, false, On(12)},
            {"tail", 0, {156, 12, 2}, At(&AngelS::body, 13), {0, 1, 0}, false, On(13)},
        }),
        Class<CFishModel07>("CFishModel07", 29, {
            {"body", 0, {104, 11, 2, Verts::kAll, 8, 22}, Along(&Model07::body), {0, 1, 0}, false, From(0)},
            {"dorsal outer", 3, {280, 7, 2, 0}, Along(&Model07::dorsal), {0, 1, 0}, false,
             EachOn({1.5f, 2, 2, 2.5f, 3.5f, 5, 6})},
            {"third dorsal fin", 0, {302, 6, 2},
             Formula(&Model07::body, [](const float* b, int c) { return c < 3 ? (b[7] + b[8]) / 2 : b[8]; }), {0, 1, 0},
             false, EachOn({7.5f, 7.5f, 7.5f, 8, 8, 8})},
            // both pectoral fins beat up and down alike
            {"pectoral fins", 6, {314, 7, 2, Verts::kAll, 2, 14}, Along(&Model07::pectoral), {0, 0, 1}, false, On(2)},
            {"-y pelvic", 7, {342, 4, 2}, Along(&Model07::pelvic), {0, 1, 0}, false, On(2.5f)},
            {"+y pelvic", 7, {350, 4, 2}, Along(&Model07::pelvic), {0, -1, 0}, false, On(2.5f)},
            {"anal outer", 10, {358, 7, 2, 0}, Along(&Model07::anal), {0, 1, 0}, false, On(7)},
            {"tail", 0, {372, 14, 2}, At(&Model07::body, 10), {0, 1, 0}, false, On(10)},
            // the four root columns 5 to 8 do not wave
            {"upper lobe", 11, {372, 5, 2}, Along(&Model07::tail), {0, 1, 0}, false, On(10)},
            {"lower lobe", 11, {390, 5, 2}, Along(&Model07::tail, 9), {0, 1, 0}, false, On(10)},
        }),
        Class<CFishAsiaArowana>("CFishAsiaArowana", 30, {
            {"body", 0, {0, 9, 2, Verts::kAll, 8, 18}, Along(&Arowana::sway), {0, 1, 0}, false, From(0)},
            {"dorsal fin", 0, {224, 9, 2}, Formula(&Arowana::sway, SwayAt<9, kArowanaDorsal>), {0, 1, 0}, false,
             EachOn(kArowanaDorsal)},
            {"dorsal outer", 3, {224, 9, 2, 1}, Along(&Arowana::dorsal), {0, 1, 0}, false, EachOn(kArowanaDorsal)},
            // the side fins rise and fall together
            {"pectoral fins", 4, {242, 6, 2, Verts::kAll, 2, 12}, Along(&Arowana::pectoral), {0, 0, 1}, false, On(1)},
            {"left pelvic outer", 6, {266, 5, 2, 1}, Along(&Arowana::pelvic), {0, -1, 0}, false, On(3)},
            {"right pelvic outer", 6, {276, 5, 2, 1}, Along(&Arowana::pelvic), {0, 1, 0}, false, On(3)},
            {"anal fin", 0, {286, 7, 2}, Formula(&Arowana::sway, SwayAt<7, kArowanaAnal>), {0, 1, 0}, false,
             EachOn(kArowanaAnal)},
            {"anal outer", 8, {286, 7, 2, 1}, Along(&Arowana::anal), {0, 1, 0}, false, EachOn(kArowanaAnal)},
            {"tail", 0, {300, 9, 2}, Formula(&Arowana::sway, SwayAt<9, kArowanaTail>), {0, 1, 0}, false,
             EachOn(kArowanaTail)},
            {"tail trailing edge", 9, {300, 9, 2, 0}, Along(&Arowana::tail), {0, 1, 0}, false, EachOn(kArowanaTail)},
        }),
        Class<CFishModel03>("CFishModel03", 31, {
            {"body", 0, {0, 9, 2, Verts::kAll, 8, 18}, Along(&Model03::ramp), {0, 1, 0}, false, From(0)},
            {"front dorsal tip", 3, {224, 5, 2, 0}, Along(&Model03::frontDorsal), {0, 1, 0}, false,
             EachOn({2, 2.5f, 2.5f, 3, 3.5f})},
            {"rear dorsal fin", 0, {234, 8, 2}, Formula(&Model03::ramp, SwayAt<8, kModel03RearDorsal>), {0, 1, 0}, false,
             EachOn(kModel03RearDorsal)},
            {"rear dorsal tip", 4, {234, 8, 2, 0}, Along(&Model03::rearDorsal), {0, 1, 0}, false, EachOn(kModel03RearDorsal)},
            {"-y pectoral tip", 5, {250, 11, 2, 0}, Along(&Model03::pectoral), {0, 1, 0}, false, On(1)},
            {"+y pectoral tip", 5, {272, 11, 2, 0}, Along(&Model03::pectoral), {0, -1, 0}, false, On(1)},
            {"-y pelvic", 7, {294, 8, 2}, Along(&Model03::pelvic), {0, -1, 0}, false, On(3)},
            {"+y pelvic", 7, {310, 8, 2}, Along(&Model03::pelvic), {0, 1, 0}, false, On(3)},
            {"anal fin", 0, {326, 10, 2}, Formula(&Model03::ramp, SwayAt<10, kModel03Anal>), {0, 1, 0}, false,
             EachOn(kModel03Anal)},
            {"anal tip", 9, {326, 10, 2, 0}, Along(&Model03::anal), {0, 1, 0}, false, EachOn(kModel03Anal)},
            {"tail", 0, {346, 13, 2}, Formula(&Model03::ramp, SwayAt<13, kModel03Tail>), {0, 1, 0}, false,
             EachOn(kModel03Tail)},
            {"tail outer edge", 10, {346, 13, 2, 0}, Along(&Model03::tail), {0, 1, 0}, false, EachOn(kModel03Tail)},
        }),
        Class<CFishModel05>("CFishModel05", 32, {
            // after the two jaws: 4 bands of 10 stations, each on the -y side then the +y side
            {"body", 0, {80, 10, 2, Verts::kAll, 8, 20}, Along(&Model05::body), {0, 1, 0}, false, From(0)},
            {"dorsal outer", 3, {240, 18, 2, 0}, Along(&Model05::dorsal), {0, 1, 0}, false,
             EachOn({2, 2, 2, 2, 2, 2.5f, 3, 3, 3, 3.5f, 4, 4, 4, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f})},
            {"second dorsal outer", 3, {276, 8, 2, 0}, Along(&Model05::secondDorsal), {0, 1, 0}, false,
             EachOn({5, 5, 5, 5.5f, 6, 6, 6.5f, 7})},
            // the pectoral edges spread away from the midplane, the pelvic ones close in toward it
            {"-y pectoral outer", 5, {292, 11, 2, 0}, Along(&Model05::pectoral), {0, -1, 0}, false, On(2)},
            {"+y pectoral outer", 5, {314, 11, 2, 0}, Along(&Model05::pectoral), {0, 1, 0}, false, On(2)},
            {"-y pelvic outer", 7, {336, 7, 2, 0}, Along(&Model05::pelvic), {0, 1, 0}, false, On(2)},
            {"+y pelvic outer", 7, {350, 7, 2, 0}, Along(&Model05::pelvic), {0, -1, 0}, false, On(2)},
            {"anal outer", 9, {364, 7, 2, 0}, Along(&Model05::anal), {0, 1, 0}, false, EachOn({6, 6, 6, 6, 6, 5, 5})},
            {"tail", 0, {378, 9, 2}, At(&Model05::body, 8), {0, 1, 0}, false, On(8)},
        }),
        Class<CFishModel06>("CFishModel06", 33, {
            {"body", 0, {0, 10, 2, Verts::kAll, 8, 20}, Along(&Model06::body), {0, 1, 0}, false, From(0)},
            {"dorsal fin", 0, {256, 10, 2}, Formula(&Model06::body, SwayAt<10, kModel06Dorsal>), {0, 1, 0}, false,
             EachOn(kModel06Dorsal)},
            {"dorsal outer", 3, {256, 10, 2, 0}, Along(&Model06::dorsal), {0, 1, 0}, false, EachOn(kModel06Dorsal)},
            {"second dorsal fin", 0, {276, 6, 2}, Formula(&Model06::body, SwayAt<6, kModel06SecondDorsal>), {0, 1, 0}, false,
             On(6.5f)},
            // fans from one root point; both fins beat up and down alike
            {"pectoral outer", 5, {288, 11, 2, 0, 2, 22}, Along(&Model06::pectoral), {0, 0, 1}, false, On(2)},
            {"-y pelvic outer", 7, {332, 10, 2, 0}, Along(&Model06::pelvic), {0, 1, 0}, false, On(4)},
            {"+y pelvic outer", 7, {352, 10, 2, 0}, Along(&Model06::pelvic), {0, -1, 0}, false, On(4)},
            {"tail", 0, {372, 13, 2}, Formula(&Model06::body, SwayAt<13, kModel06Tail>), {0, 1, 0}, false,
             EachOn(kModel06Tail)},
            {"tail outer", 10, {372, 13, 2, 0}, Along(&Model06::tail), {0, 1, 0}, false, EachOn(kModel06Tail)},
        }),
        Class<CFishModel08>("CFishModel08", 34, {
            {"body", 0, {0, 10, 2, Verts::kAll, 8, 20}, Along(&Model08::body), {0, 1, 0}, false, From(0)},
            {"dorsal outer", 3, {340, 8, 2, 0}, Along(&Model08::dorsal), {0, 1, 0}, false, On(6)},
            {"second dorsal fin", 0, {356, 6, 2}, Formula(&Model08::body, SwayAt<6, kModel08SecondDorsal>), {0, 1, 0}, false,
             EachOn(kModel08SecondDorsal)},
            // our choice where the values of slot 4 go: the outer row, as on the other single fins
            {"second dorsal outer", 4, {356, 6, 2, 0}, Along(&Model08::secondDorsal), {0, 1, 0}, false,
             EachOn(kModel08SecondDorsal)},
            {"-y pectoral outer", 5, {368, 10, 2, 0}, Along(&Model08::pectoral), {0, -1, 0}, false, On(1)},
            {"+y pectoral outer", 5, {388, 10, 2, 0}, Along(&Model08::pectoral), {0, 1, 0}, false, On(1)},
            {"anal fin", 0, {408, 8, 2}, Formula(&Model08::body, SwayAt<8, kModel08Anal>), {0, 1, 0}, false,
             EachOn(kModel08Anal)},
            {"anal outer", 7, {408, 8, 2, 0}, Along(&Model08::anal), {0, 1, 0}, false, EachOn(kModel08Anal)},
            // the pelvic fins keep the anal fin's last turn, segment 6
            {"-y pelvic outer", 9, {424, 9, 2, 0}, Along(&Model08::pelvic), {0, -1, 0}, false, On(6)},
            {"+y pelvic outer", 9, {442, 9, 2, 0}, Along(&Model08::pelvic), {0, 1, 0}, false, On(6)},
            {"tail", 0, {460, 10, 2}, Formula(&Model08::body, SwayAt<10, kModel08Tail>), {0, 1, 0}, false,
             EachOn(kModel08Tail)},
            {"tail outer", 10, {460, 10, 2, 0}, Along(&Model08::tail), {0, 1, 0}, false, EachOn(kModel08Tail)},
        }),
        Class<CFishModel10>("CFishModel10", 35, {
            {"body", 0, {0, 12, 2, Verts::kAll, 8, 24}, Along(&Model10::body), {0, 1, 0}, false, From(0)},
            {"dorsal fin", 0, {288, 8, 2}, Formula(&Model10::body, SwayAt<8, kModel10Dorsal>), {0, 1, 0}, false,
             EachOn(kModel10Dorsal)},
            {"dorsal outer", 3, {288, 8, 2, 0}, Along(&Model10::dorsal), {0, 1, 0}, false, EachOn(kModel10Dorsal)},
            {"second dorsal fin", 0, {304, 5, 2}, Formula(&Model10::body, SwayAt<5, kModel10SecondDorsal>), {0, 1, 0},
             false, EachOn(kModel10SecondDorsal)},
            // this fin waves at its root
            {"second dorsal root", 4, {304, 5, 2, 1}, Along(&Model10::secondDorsal), {0, 1, 0}, false,
             EachOn(kModel10SecondDorsal)},
            {"pectoral outer", 5, {314, 6, 2, 0, 2, 12}, Along(&Model10::pectoral), {0, 0, 1}, false, On(3)},
            {"-y pelvic outer", 7, {338, 9, 2, 0}, Along(&Model10::pelvic), {0, 1, 0}, false, On(5)},
            {"+y pelvic outer", 7, {356, 9, 2, 0}, Along(&Model10::pelvic), {0, -1, 0}, false, On(5)},
            {"anal fin", 0, {374, 9, 2}, Formula(&Model10::body, SwayAt<9, kModel10Anal>), {0, 1, 0}, false,
             EachOn(kModel10Anal)},
            {"anal outer", 9, {374, 9, 2, 0}, Along(&Model10::anal), {0, 1, 0}, false, EachOn(kModel10Anal)},
            {"tail", 0, {392, 14, 2}, Formula(&Model10::body, SwayAt<14, kModel10Tail>), {0, 1, 0}, false,
             EachOn(kModel10Tail)},
            {"tail outer", 10, {392, 14, 2, 0}, Along(&Model10::tail), {0, 1, 0}, false, EachOn(kModel10Tail)},
        }),
        Class<CFishModel11>("CFishModel11", 36, {
            {"body", 0, {0, 12, 2, Verts::kAll, 8, 24}, Along(&Model11::body), {0, 1, 0}, false, From(0)},
            {"dorsal fin", 0, {272, 8, 2}, Formula(&Model11::body, SwayAt<8, kModel11Dorsal>), {0, 1, 0}, false,
             EachOn(kModel11Dorsal)},
            {"dorsal outer", 3, {272, 8, 2, 0}, Along(&Model11::dorsal), {0, 1, 0}, false, EachOn(kModel11Dorsal)},
            {"-y pectoral outer", 4, {288, 9, 2, 0}, Along(&Model11::pectoral), {0, -1, 0}, false, On(1)},
            {"+y pectoral outer", 4, {306, 9, 2, 0}, Along(&Model11::pectoral), {0, 1, 0}, false, On(1)},
            {"pelvic fins", 0, {324, 8, 2, Verts::kAll, 2, 16}, Formula(&Model11::body, SwayAt<8, kModel11Pelvic>),
             {0, 1, 0}, false, On(5.5f)},
            {"-y pelvic outer", 6, {324, 8, 2, 0}, Along(&Model11::pelvic), {0, 1, 0}, false, On(5.5f)},
            {"+y pelvic outer", 6, {340, 8, 2, 0}, Along(&Model11::pelvic), {0, -1, 0}, false, On(5.5f)},
            // columns 3 and 4 ride segment 8 but sway between 7 and 8
            {"anal fin", 0, {356, 7, 2},
             Formula(&Model11::body, [](const float* b, int c) { return c < 3 ? b[8] : c < 5 ? (b[7] + b[8]) / 2 : b[7]; }),
             {0, 1, 0}, false, EachOn({8, 8, 8, 8, 8, 7, 7})},
            {"anal outer", 8, {356, 7, 2, 0}, Along(&Model11::anal), {0, 1, 0}, false, EachOn({8, 8, 8, 8, 8, 7, 7})},
            // on segment 11, swaying with column 10
            {"tail", 0, {370, 13, 2}, At(&Model11::body, 10), {0, 1, 0}, false, On(11)},
            {"tail outer", 9, {370, 13, 2, 0}, Along(&Model11::tail), {0, 1, 0}, false, On(11)},
        }),
        Class<CFishModel12>("CFishModel12", 37, {
            {"body", 0, {0, 9, 2, Verts::kAll, 8, 18}, Along(&Model12::body), {0, 1, 0}, false, From(0)},
            {"dorsal outer", 3, {240, 12, 2, 0}, Along(&Model12::dorsal), {0, 1, 0}, false, EachOn(kModel12Dorsal)},
            {"rear dorsal fin", 0, {264, 10, 2}, Formula(&Model12::body, SwayAt<10, kModel12RearDorsal>), {0, 1, 0}, false,
             EachOn(kModel12RearDorsal)},
            {"rear dorsal outer", 4, {264, 10, 2, 0}, Along(&Model12::rearDorsal), {0, -1, 0}, false,
             EachOn(kModel12RearDorsal)},
            {"-y pectoral outer", 5, {284, 15, 2, 0}, Along(&Model12::pectoral), {0, -1, 0}, false, On(2)},
            {"+y pectoral outer", 5, {314, 15, 2, 0}, Along(&Model12::pectoral), {0, 1, 0}, false, On(2)},
            {"-y pelvic outer", 7, {344, 11, 2, 0}, Along(&Model12::pelvic), {0, 1, 0}, false, On(2)},
            {"+y pelvic outer", 7, {366, 11, 2, 0}, Along(&Model12::pelvic), {0, -1, 0}, false, On(2)},
            {"anal fin", 0, {388, 11, 2}, Formula(&Model12::body, SwayAt<11, kModel12Anal>), {0, 1, 0}, false,
             EachOn(kModel12Anal)},
            {"anal outer", 9, {388, 11, 2, 0}, Along(&Model12::anal), {0, 1, 0}, false, EachOn(kModel12Anal)},
            {"tail", 0, {410, 14, 2}, Formula(&Model12::body, SwayAt<14, kModel12Tail>), {0, 1, 0}, false,
             EachOn(kModel12Tail)},
            {"tail outer", 10, {410, 14, 2, 0}, Along(&Model12::tail), {0, 1, 0}, false, EachOn(kModel12Tail)},
        }),
        Class<CFishModel13>("CFishModel13", 38, {
            {"body", 0, {0, 14, 2, Verts::kAll, 8, 28}, Along(&Model13::body), {0, 1, 0}, false, From(0)},
            // slot 3 fills both back fins
            {"dorsal outer", 3, {336, 15, 2, 0}, Along(&Model13::dorsal), {0, 1, 0}, false, EachOn(kModel13Dorsal)},
            {"rear dorsal fin", 0, {366, 9, 2}, Formula(&Model13::body, SwayAt<9, kModel13RearDorsal>), {0, 1, 0}, false,
             EachOn(kModel13RearDorsal)},
            {"rear dorsal outer", 3, {366, 9, 2, 0}, Along(&Model13::rearDorsal), {0, 1, 0}, false,
             EachOn(kModel13RearDorsal)},
            {"-y pectoral", 5, {384, 9, 2}, Along(&Model13::pectoral), {0, -1, 0}, false, On(2.5f)},
            {"+y pectoral", 5, {402, 9, 2}, Along(&Model13::pectoral), {0, 1, 0}, false, On(2.5f)},
            {"-y pelvic outer", 7, {420, 10, 2, 0}, Along(&Model13::pelvic), {0, 1, 0}, false, On(3)},
            {"+y pelvic outer", 7, {440, 10, 2, 0}, Along(&Model13::pelvic), {0, -1, 0}, false, On(3)},
            // on segment 10, each pair swaying with a point further forward
            {"anal fin", 0, {460, 10, 2}, Formula(&Model13::body, SwayAt<10, kModel13AnalSway>), {0, 1, 0}, false, On(10)},
            {"anal outer", 9, {460, 10, 2, 0}, Along(&Model13::anal), {0, 1, 0}, false, On(10)},
            {"tail", 0, {480, 19, 2}, Formula(&Model13::body, SwayAt<19, kModel13Tail>), {0, 1, 0}, false,
             EachOn(kModel13Tail)},
            {"tail outer", 10, {480, 19, 2, 0}, Along(&Model13::tail), {0, 1, 0}, false, EachOn(kModel13Tail)},
        }),
        Class<CFishModel04>("CFishModel04", 39, {
            {"body", 0, {0, 12, 2, Verts::kAll, 8, 24}, Along(&Model04::body), {0, 1, 0}, false, From(0)},
            // slot 3 fills both back fins
            {"front dorsal tips", 3, {288, 14, 2, 0}, Along(&Model04::frontDorsal), {0, 1, 0}, false,
             EachOn(kModel04FrontDorsal)},
            {"rear dorsal fin", 0, {316, 10, 2}, Formula(&Model04::body, SwayAt<10, kModel04RearDorsal>), {0, 1, 0}, false,
             EachOn(kModel04RearDorsal)},
            {"rear dorsal tips", 3, {316, 10, 2, 0}, Along(&Model04::rearDorsal), {0, 1, 0}, false,
             EachOn(kModel04RearDorsal)},
            {"-y pectoral tips", 5, {336, 9, 2, 0}, Along(&Model04::pectoral), {0, 1, 0}, false, On(3)},
            {"+y pectoral tips", 5, {354, 9, 2, 0}, Along(&Model04::pectoral), {0, -1, 0}, false, On(3)},
            {"-y pelvic tips", 7, {372, 9, 2, 0}, Along(&Model04::pelvic), {0, 1, 0}, false, On(3.5f)},
            {"+y pelvic tips", 7, {390, 9, 2, 0}, Along(&Model04::pelvic), {0, -1, 0}, false, On(3.5f)},
            {"anal fin", 0, {408, 13, 2}, Formula(&Model04::body, SwayAt<13, kModel04Anal>), {0, 1, 0}, false,
             EachOn(kModel04Anal)},
            {"anal tips", 9, {408, 13, 2, 0}, Along(&Model04::anal), {0, 1, 0}, false, EachOn(kModel04Anal)},
            {"tail", 0, {434, 14, 2}, At(&Model04::body, 11), {0, 1, 0}, false, On(11)},
            {"tail tips", 10, {434, 14, 2, 0}, Along(&Model04::tail), {0, 1, 0}, false, On(11)},
        }),
        Class<CFishBora>("CFishBora", 78, {
            // five bands on the -y side, then the same five on the +y side
            {"body", 0, {0, 16, 2, Verts::kAll, 10, 32}, Along(&Bora::body), {0, 1, 0}, true, From(0)},
            // the outer vertices close in toward the midplane and rise
            {"-y pectoral outer", 5, {472, 12, 2, 0}, Along(&Bora::pectoral), {0, 1, 1}, true, On(4)},
            {"+y pectoral outer", 5, {496, 12, 2, 0}, Along(&Bora::pectoral), {0, -1, 1}, true, On(4)},
            {"-y pelvic outer", 7, {520, 12, 2, 0}, Along(&Bora::pelvic), {0, 1, 1}, true, On(4)},
            {"+y pelvic outer", 7, {544, 12, 2, 0}, Along(&Bora::pelvic), {0, -1, 1}, true, On(4)},
            {"anal fin", 0, {568, 8, 2}, Formula(&Bora::body, SwayAt<8, kBoraAnal>), {0, 1, 0}, true, EachOn(kBoraAnal)},
            {"tail", 0, {584, 20, 2}, At(&Bora::body, 15), {0, 1, 0}, true, On(15)},
        }, {
            {"dorsal fin", {460, 6, 2}, EachOn({7, 7, 8, 8, 9, 9})},
        }),
        Class<CFishMedakaF>("CFishMedakaF", 79, {
            {"body", 0, {0, 15, 2, Verts::kAll, 10, 30}, Along(&Medaka::body), {0, 1, 0}, true, From(0)},
            {"dorsal fin", 0, {408, 8, 2}, Formula(&Medaka::body, SwayAt<8, kMedakaDorsal>), {0, 1, 0}, true,
             EachOn(kMedakaDorsal)},
            {"dorsal free edge", 3, {408, 8, 2, 1}, Along(&Medaka::dorsal), {0, 1, 0}, true, EachOn(kMedakaDorsal)},
            {"-y pectoral outer edge", 4, {424, 11, 2, 0}, Along(&Medaka::pectoral), {1, 1, 1}, true, On(4)},
            {"+y pectoral outer edge", 4, {446, 11, 2, 0}, Along(&Medaka::pectoral), {1, -1, 1}, true, On(4)},
            {"-y pelvic outer", 7, {468, 10, 2, 1}, Along(&Medaka::pelvic), {0, 1, 0}, true, On(6)},
            {"+y pelvic outer", 7, {488, 10, 2, 1}, Along(&Medaka::pelvic), {0, -1, 0}, true, On(6)},
            {"anal fin", 0, {508, 14, 2}, Formula(&Medaka::body, SwayAt<14, kMedakaAnal>), {0, 1, 0}, true,
             EachOn(kMedakaAnal)},
            {"anal free edge", 8, {508, 14, 2, 1}, Along(&Medaka::anal), {0, 1, 0}, true, EachOn(kMedakaAnal)},
            // on segment 14: the rear edge sways with column 12, the base with column 14
            {"tail rear edge", 0, {536, 15, 2, 0}, At(&Medaka::body, 12), {0, 1, 0}, true, On(14)},
            {"tail base", 0, {536, 15, 2, 1}, At(&Medaka::body, 14), {0, 1, 0}, true, On(14)},
            {"tail rear edge wave", 9, {536, 15, 2, 0}, Along(&Medaka::tail), {0, 1, 0}, true, On(14)},
        }),
        Class<CFishManbou>("CFishManbou", 80, {
            {"rear fin trailing edge", 9, {880, 9, 2, 1}, Along(&Manbou::rear), {0, 1, 0}, true, On(0)},
            // the mirror flaps sideways the other way, up the same way
            {"-y pectoral outer edge", 4, {954, 12, 2, 0}, Along(&Manbou::pectoral), {0, 1, 1}, true, On(4)},
            {"+y pectoral outer edge", 4, {978, 12, 2, 0}, Along(&Manbou::pectoral), {0, -1, 1}, true, On(4)},
        }, {
            // everything but the pectoral fins turns with segment 0
            {"body", {0, 16, 2, Verts::kAll, 16, 32}, On(0)},
            {"dorsal and anal fins", {824, 7, 2, Verts::kAll, 4, 14}, On(0)},
            {"pectoral fins", {954, 12, 2, Verts::kAll, 2, 24}, On(4)},
        }),
        Class<CFishKoi>("CFishKoi", 81, {
            {"body", 0, {0, 18, 2, Verts::kAll, 10, 36}, Along(&Koi::body), {0, 1, 0}, true, From(0)},
            // two columns to a segment from 8 on
            {"dorsal fin", 0, {460, 14, 2}, Formula(&Koi::body, SwayAt<14, kKoiDorsal>), {0, 1, 0}, true,
             EachOn(kKoiDorsal)},
            {"dorsal top", 3, {460, 14, 2, 1}, Along(&Koi::dorsal), {0, 1, 0}, true, EachOn(kKoiDorsal)},
            // the mirrored pectoral fin moves the same way, y included
            {"pectoral outer edges", 4, {488, 16, 2, 0, 2, 32}, Along(&Koi::pectoral), {0, 1, 1}, true, On(4)},
            {"-y pelvic outer edge", 5, {552, 13, 2, 0}, Along(&Koi::pelvic), {0, 1, 1}, true, On(10)},
            {"+y pelvic outer edge", 5, {578, 13, 2, 0}, Along(&Koi::pelvic), {0, -1, 1}, true, On(10)},
            {"anal fin", 0, {604, 9, 2}, Formula(&Koi::body, SwayAt<9, kKoiAnal>), {0, 1, 0}, true, EachOn(kKoiAnal)},
            // on segment 17: the trailing edge sways with column 16, the root with 17
            {"tail trailing edge", 0, {622, 23, 2, 0}, At(&Koi::body, 16), {0, 1, 0}, true, On(17)},
            {"tail root", 0, {622, 23, 2, 1}, At(&Koi::body, 17), {0, 1, 0}, true, On(17)},
            {"tail trailing edge wave", 9, {622, 23, 2, 0}, Along(&Koi::tail), {0, 1, 0}, true, On(17)},
        }),
        Class<CFishNamazu>("CFishNamazu", 82, {
            {"body", 0, {0, 17, 2, Verts::kAll, 10, 34}, Along(&Namazu::body), {0, 1, 0}, true, From(0)},
            // the mirrored pectoral fin moves the same way, y included
            {"pectoral outer edges", 4, {478, 12, 2, 0, 2, 24}, Along(&Namazu::pectoral), {1, 1, 0}, true, On(3)},
            {"-y pelvic outer edge", 7, {526, 13, 2, 0}, Along(&Namazu::pelvic), {0, 2, 0}, true, On(6)},
            {"+y pelvic outer edge", 7, {552, 13, 2, 0}, Along(&Namazu::pelvic), {0, -2, 0}, true, On(6)},
            {"anal fin", 0, {578, 19, 2}, Formula(&Namazu::body, SwayAt<19, kNamazuAnal>), {0, 1, 0}, true,
             EachOn(kNamazuAnal)},
            {"anal outer", 8, {578, 19, 2, 1}, Along(&Namazu::anal), {0, 1, 0}, true, EachOn(kNamazuAnal)},
            // on segment 16: the trailing edge sways with column 15, the root with 16
            {"tail trailing edge", 0, {616, 25, 2, 0}, At(&Namazu::body, 15), {0, 1, 0}, true, On(16)},
            {"tail root", 0, {616, 25, 2, 1}, At(&Namazu::body, 16), {0, 1, 0}, true, On(16)},
            {"tail trailing edge wave", 9, {616, 25, 2, 0}, Along(&Namazu::tail), {0, 1, 0}, true, On(16)},
            {"-y long barbel", 11, {714, 4, 2}, Along(&Namazu::barbel), {0, 1, 1}, true, On(0)},
            {"+y long barbel", 11, {722, 4, 2}, Along(&Namazu::barbel), {0, -1, 1}, true, On(0)},
        }, {
            {"dorsal fin", {460, 9, 2}, On(5)},
        }),
        Class<CFishNeonTetra>("CFishNeonTetra", 84, {
            {"body", 0, {0, 20, 2, Verts::kAll, 10, 40}, Along(&Neon::sway), {0, 1, 0}, true, From(0)},
            {"adipose fin", 0, {548, 10, 2}, At(&Neon::sway, 15), {0, 1, 0}, true, On(15)},
            {"-y pectoral outline", 5, {568, 23, 2, 1}, Along(&Neon::pectoral), {1, 1, 1}, true, On(4)},
            {"+y pectoral outline", 5, {614, 23, 2, 1}, Along(&Neon::pectoral), {1, -1, 1}, true, On(4)},
            {"-y pelvic outline", 7, {660, 9, 2, 0}, Along(&Neon::pelvic), {0, 1, 0}, true, On(4)},
            {"+y pelvic outline", 7, {678, 9, 2, 0}, Along(&Neon::pelvic), {0, -1, 0}, true, On(4)},
            {"anal fin", 0, {696, 12, 2}, Each(&Neon::sway, kNeonAnal),
             {0, 1, 0}, true, EachOn(kNeonAnal)},
            {"anal outline", 9, {696, 12, 2, 1}, Along(&Neon::anal), {0, 1, 0}, true,
             EachOn(kNeonAnal)},
            // on segment 18: the outline sways with column 19, the root with 18
            {"tail outline", 0, {720, 31, 2, 0}, At(&Neon::sway, 19), {0, 1, 0}, true, On(18)},
            {"tail root", 0, {720, 31, 2, 1}, At(&Neon::sway, 18), {0, 1, 0}, true, On(18)},
            {"tail outline wave", 10, {720, 31, 2, 0}, Along(&Neon::tail), {0, 1, 0}, true, On(18)},
        }, {
            {"dorsal fin", {540, 4, 2}, From(8)},
        }),
        Class<CFishOikawa>("CFishOikawa", 83, {
            {"body", 0, {0, 18, 2, Verts::kAll, 10, 36}, Along(&Oikawa::sway), {0, 1, 0}, true, From(0)},
            {"dorsal outline", 3, {480, 10, 2, 1}, Along(&Oikawa::dorsal), {0, 1, 0}, true, From(8)},
            {"-y pectoral outline", 4, {500, 20, 2, 0}, Along(&Oikawa::pectoral), {1, 1, 0}, true, On(4)},
            {"+y pectoral outline", 4, {540, 20, 2, 0}, Along(&Oikawa::pectoral), {1, -1, 0}, true, On(4)},
            {"-y pelvic outline", 7, {580, 17, 2, 0}, Along(&Oikawa::pelvic), {0, 1, 0}, true, On(4)},
            {"+y pelvic outline", 7, {614, 17, 2, 0}, Along(&Oikawa::pelvic), {0, -1, 0}, true, On(4)},
            {"anal fin", 0, {648, 45, 2}, Each(&Oikawa::sway, kOikawaAnal), {0, 1, 0},
             true, EachOn(kOikawaAnal)},
            {"anal outline", 8, {648, 45, 2, 1}, Along(&Oikawa::anal), {0, 1, 0}, true,
             EachOn(kOikawaAnal)},
            // on segment 16: the outline sways with column 17, the root with 16
            {"tail outline", 0, {738, 31, 2, 0}, At(&Oikawa::sway, 17), {0, 1, 0}, true, On(16)},
            {"tail root", 0, {738, 31, 2, 1}, At(&Oikawa::sway, 16), {0, 1, 0}, true, On(16)},
            {"tail outline wave", 9, {738, 31, 2, 0}, Along(&Oikawa::tail), {0, 1, 0}, true, On(16)},
        }),
        // The whole fish turns with segment 0.
        Class<CFishRantyu>("CFishRantyu", 89, {
            {"body", 0, {0, 23, 2, Verts::kAll, 10, 46}, Along(&Rantyu::sway), {0, 1, 0}, true, On(0)},
            {"-y pectoral outline", 3, {568, 23, 2, 0}, Along(&Rantyu::pectoral), {0, 1, 0}, true, On(0)},
            {"+y pectoral outline", 3, {614, 23, 2, 0}, Along(&Rantyu::pectoral), {0, -1, 0}, true, On(0)},
            {"-y pelvic outline", 6, {660, 19, 2, 0}, Along(&Rantyu::pelvic), {0, 1, 0}, true, On(0)},
            {"+y pelvic outline", 6, {698, 19, 2, 0}, Along(&Rantyu::pelvic), {0, -1, 0}, true, On(0)},
            {"-y anal outline", 8, {736, 10, 2, 0}, Along(&Rantyu::anal), {0, 1, 0}, true, On(0)},
            {"+y anal outline", 8, {756, 10, 2, 0}, Along(&Rantyu::anal), {0, -1, 0}, true, On(0)},
            {"-y tail lobe outline", 10, {776, 35, 2, 0}, Along(&Rantyu::tail), {0, 1, 0}, true, On(0)},
            {"+y tail lobe outline", 10, {846, 35, 2, 0}, Along(&Rantyu::tail), {0, -1, 0}, true, On(0)},
        }, {
            {"head", {460, 108, 1}, On(0)},
            {"eyes", {916, 56, 1}, On(0)},
        }),
        Class<CFishRedBetta>("CFishRedBetta", 88, {
            {"body", 0, {0, 15, 2, Verts::kAll, 10, 30}, Along(&RedBetta::sway), {0, 1, 0}, true, From(0)},
            {"dorsal outer edge", 3, {480, 23, 2, 0}, Along(&RedBetta::dorsal), {0, 1, 0}, true, On(6)},
            {"-y pectoral outer edge", 4, {526, 20, 2, 0}, Along(&RedBetta::pectoral), {1, 1, 0}, true, On(3)},
            {"+y pectoral outer edge", 4, {566, 20, 2, 0}, Along(&RedBetta::pectoral), {1, -1, 0}, true, On(3)},
            {"-y pelvic ribbon", 6, {606, 10, 2}, Along(&RedBetta::pelvic), {0, 1, 0}, true, On(3)},
            {"+y pelvic ribbon", 6, {626, 10, 2}, Along(&RedBetta::pelvic), {0, -1, 0}, true, On(3)},
            // column c rides segment 3 + c and sways with column 4 + c
            {"anal fin", 0, {646, 10, 2, Verts::kAll, 4, 20}, Along(&RedBetta::sway, 4), {0, 1, 0}, true, From(3)},
            // rows 2 to 4 ripple: the second row of strip 1, both rows of strips 2 and 3
            {"anal row 2", 8, {666, 10, 2, 1}, Along(&RedBetta::anal), {0, 1, 0}, true, From(3)},
            {"anal rows 3 and 4", 8, {686, 10, 2, Verts::kAll, 2, 20}, Along(&RedBetta::anal), {0, 1, 0}, true, From(3)},
            // on segment 14: the outer edge sways with column 14, the base with 13
            {"tail outer edge", 0, {726, 25, 2, 0}, At(&RedBetta::sway, 14), {0, 1, 0}, true, On(14)},
            {"tail base", 0, {726, 25, 2, 1}, At(&RedBetta::sway, 13), {0, 1, 0}, true, On(14)},
            {"tail outer edge wave", 9, {726, 25, 2, 0}, Along(&RedBetta::tail), {0, 1, 0}, true, On(14)},
        }),
        Class<CFishSharksucker>("CFishSharksucker", 87, {
            {"body", 0, {0, 22, 2, Verts::kAll, 10, 44}, Along(&Sharksucker::tail), {0, 1, 0}, true, From(0)},
            {"dorsal fin", 0, {560, 10, 2}, Along(&Sharksucker::tail, 11), {0, 1, 0}, true, From(11)},
            {"-y pectoral outer edge", 4, {580, 10, 2, 0}, Along(&Sharksucker::pectoral), {0, 1, 0}, true, On(4.5f)},
            {"+y pectoral outer edge", 4, {600, 10, 2, 0}, Along(&Sharksucker::pectoral), {0, -1, 0}, true, On(4.5f)},
            {"-y pelvic", 6, {620, 15, 2}, Along(&Sharksucker::pelvic), {0, 1, 0}, true, On(4)},
            {"+y pelvic", 6, {650, 15, 2}, Along(&Sharksucker::pelvic), {0, -1, 0}, true, On(4)},
            {"anal fin", 0, {680, 10, 2}, Along(&Sharksucker::tail, 11), {0, 1, 0}, true, From(11)},
            // on segment 21: the root sways with column 20, the outline with 21
            {"tail root", 0, {700, 25, 2, 0}, At(&Sharksucker::tail, 20), {0, 1, 0}, true, On(21)},
            {"tail outline", 0, {700, 25, 2, 1}, At(&Sharksucker::tail, 21), {0, 1, 0}, true, On(21)},
        }),
        Class<CFishShovelNose>("CFishShovelNose", 86, {
            {"body", 0, {0, 32, 2, Verts::kAll, 5, 64}, Along(&ShovelNose::ramp), {0, 1, 0}, true, From(0)},
            // each vertex on its own segment: the root on 28, the edge on 31, each swaying with it
            {"tail root", 0, {334, 15, 2, 0}, At(&ShovelNose::ramp, 28), {0, 1, 0}, true, On(28)},
            {"tail edge", 0, {334, 15, 2, 1}, At(&ShovelNose::ramp, 31), {0, 1, 0}, true, On(31)},
        }, {
            {"dorsal fin", {320, 4, 2}, From(19)},
            {"rear dorsal fin", {328, 3, 2}, From(25)},
            {"eyes", {364, 48, 1}, On(8)},
        }),
        Class<CFishModel09>("CFishModel09", 125, {
            // six bands on the -y side, then the six on the +y side, 31 stations
            {"body", 0, {0, 31, 2, Verts::kAll, 12, 62}, Along(&Model09::sway), {0, 1, 0}, false, From(0)},
            {"dorsal outer", 3, {904, 18, 2, 1}, Along(&Model09::dorsal), {0, 1, 0}, false,
             EachOn(Runs({{7, 2}, {9, 2}, {10, 2}, {11, 2}, {13, 2}, {14, 2}, {16, 2}, {17, 2}, {18, 2}}))},
            {"second dorsal outer", 4, {940, 32, 2, 1}, Along(&Model09::secondDorsal), {1, 1, 0}, false,
             EachOn(Runs({{17, 2}, {18, 4}, {19, 2}, {20, 4}, {21, 2}, {22, 4}, {23, 4}, {24, 4}, {25, 4}, {26, 2}}))},
            {"-y pectoral outer", 5, {1004, 36, 2, 1}, Along(&Model09::pectoral), {0, 1, 0}, false, On(4)},
            {"+y pectoral outer", 5, {1076, 36, 2, 1}, Along(&Model09::pectoral), {0, -1, 0}, false, On(4)},
            {"-y pelvic outer", 7, {1148, 32, 2, 1}, Along(&Model09::pelvic), {0, 1, 0}, false, On(4)},
            {"+y pelvic outer", 7, {1212, 32, 2, 1}, Along(&Model09::pelvic), {0, -1, 0}, false, On(4)},
            // the fin reads the anal values from entry 10 on
            {"anal outer", 9, {1276, 38, 2, 1}, Along(&Model09::anal, 10), {0, 1, 0}, false,
             EachOn(Runs({{17, 2}, {18, 3}, {19, 6}, {20, 3}, {21, 6}, {22, 6}, {23, 6}, {24, 3}, {25, 3}}))},
            // on segment 30: the base sways with station 29, the outline with 30 but for its five ends each way
            {"tail base", 0, {1352, 90, 2, 0}, At(&Model09::sway, 29), {0, 1, 0}, false, On(30)},
            {"tail outline", 0, {1352, 90, 2, 1},
             Formula(&Model09::sway, [](const float* w, int c) { return c >= 5 && c <= 85 ? w[30] : w[29]; }), {0, 1, 0},
             false, On(30)},
            {"tail outline wave", 10, {1352, 90, 2, 1}, Along(&Model09::tail), {0, 1, 0}, false, On(30)},
        }),
    };
    // The static lives until the program ends, so references taken from it stay valid across
    // tests.
    return kTies;
}

using Offset = std::array<float, 3>;

// dir x value turned about z by the segment's heading.
Offset TurnedBy(const float dir[3], float value, float degrees) {
    // Degrees to radians in double; the products are narrowed to float only at the end.
    const double a = degrees * 3.14159265358979 / 180;
    // Only x and y take part in the turn; z passes through scaled by value alone.
    const float x = dir[0] * value, y = dir[1] * value;
    // A positive angle turns counterclockwise about z: dir {0, 1, 0}, value 0.5 and 90 degrees
    // give about (-0.5, 0, 0).
    return {static_cast<float>(x * std::cos(a) - y * std::sin(a)), static_cast<float>(x * std::sin(a) + y * std::cos(a)),
            dir[2] * value};
}

// Names the pose in failure labels.
std::string PoseName(bool bent) { return bent ? "bent" : "straight"; }

// Moves one slot and checks each vertex's displacement from the rest drawing of the same pose
// against the sum of the offsets predicted by the ties of that slot; a vertex no tie of the slot
// names must not move at all. rest must come from the same class and bent flag.
void ExpectTiesOfSlot(const ClassTies& c, int slot, bool bent, const Drawn& rest) {
    // The same class and pose as rest, with only this slot moved.
    const Drawn moved = c.draw(c.species, {slot, bent});
    const std::string label = std::string(c.name) + " slot " + std::to_string(slot) + " " + PoseName(bent);
    // On a size mismatch the ASSERT returns from this function before any index below could run
    // past either vertex list.
    ASSERT_EQ(moved.vertices.size(), rest.vertices.size()) << label;
    // Vertices start with an expected offset of zero, so any vertex the slot moves without a tie
    // fails below.
    std::vector<Offset> expected(rest.vertices.size(), Offset{0, 0, 0});
    // Only labels failures; a vertex listed by several ties keeps the name of the last one, while
    // their offsets still add.
    std::vector<const char*> owner(rest.vertices.size(), "no tie");
    for (const Tie& t : c.ties) {
        // Ties of other slots are skipped, as the drawing moved only this one.
        if (t.slot != slot) continue;
        // Largest component this row adds on any vertex, kept to catch a row that moves nothing.
        float largest = 0.0f;
        // The callback gets the vertex index plus the column and band the vertex belongs to.
        t.at.ForEach([&](int i, int column, int band) {
            // An ASSERT inside the lambda returns from the lambda only: that vertex is skipped and
            // ForEach goes on to the rest.
            ASSERT_TRUE(t.wave.InRange(column, band)) << label << ": " << t.part << " column " << column;
            // Stops the write into expected from running past the drawn vertex count.
            ASSERT_LT(static_cast<std::size_t>(i), expected.size()) << label << ": " << t.part;
            // The value comes from the moved drawing's waves; a sized tie multiplies it by the
            // drawn size, an unsized one uses it raw, so the salmon's tail edge takes the wave as
            // is sideways and times the size up and down.
            const float value = t.wave.ValueIn(moved.waves, column, band) * (t.sized ? moved.size : 1.0f);
            // A fractional segment such as 3.5 is used as is.
            const float segment = t.segment.Of(column);
            // Straight, the offset is dir × value with no turn; bent, it turns by
            // kDegreesPerSegment × segment, so a column on 3.5 turns by three and a half times the
            // per-segment angle.
            const Offset d = TurnedBy(t.dir, value, bent ? kDegreesPerSegment * segment : 0.0f);
            for (int k = 0; k < 3; ++k) {
                // Offsets add, so two ties of one slot on the same vertices, such as the salmon's
                // tail edge flap and lift, must together account for the movement.
                expected[i][k] += d[k];
                largest = std::max(largest, std::fabs(d[k]));
            }
            // Marks the vertex for the failure message.
            owner[i] = t.part;
        });
        // A row whose value is zero would expect zero and pass without proving anything, so every
        // row must move some axis of some vertex by more than 1e-4.
        EXPECT_GT(largest, 1e-4f) << label << ": " << t.part << " moves nothing, so its row proves nothing";
    }
    // Caps the reports at three per slot and pose.
    int misses = 0;
    // Once three vertices have failed, the remaining vertices are not checked.
    for (std::size_t i = 0; i < expected.size() && misses < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            // The actual movement on this axis, measured against the rest drawing of the same
            // pose.
            const float d = moved.vertices[i].pos[k] - rest.vertices[i].pos[k];
            // A tolerance of 2e-5 per axis allows for float rounding in the drawing and in
            // TurnedBy.
            if (std::fabs(d - expected[i][k]) <= 2e-5f) continue;
            ADD_FAILURE() << label << ": vertex " << i << " (" << owner[i] << ") axis " << k << " moved by " << d
                          << ", its ties say " << expected[i][k];
            ++misses;
            // One report per vertex: its other axes are not checked once one fails.
            break;
        }
    }
}

// Every registered class must have exactly one row in the table.
TEST(ModelWaveTies, EveryClassHasItsRows) {
    // Walks every model index below Count.
    for (int m = 0; m < static_cast<int>(FishModel::Count); ++m) {
        const FishClassInfo* cls = FindFishClass(static_cast<FishModel>(m));
        // Indexes with no registered class are skipped.
        if (!cls) continue;
        // Both AllTies() calls return the same static vector, so begin and end span one range.
        const auto rows = std::count_if(AllTies().begin(), AllTies().end(), [&](const ClassTies& c) {
            // A row counts only if its species has this model and its name equals the class name,
            // so a row pointing at the wrong species counts for neither.
            return GetSpecies(c.species).model == static_cast<FishModel>(m) && std::string(c.name) == cls->name;
        });
        // A class with no row gives 0, a class with two rows gives 2; both fail.
        EXPECT_EQ(rows, 1) << cls->name;
    }
}

// Every slot a class's ties name is moved once in each pose and checked against those ties.
TEST(ModelWaveTies, EachSlotMovesTheVerticesItsTiesListByTheirValues) {
    for (const ClassTies& c : AllTies()) {
        std::set<int> slots;
        // The set keeps each slot once, in ascending order, however many ties share it.
        for (const Tie& t : c.ties) slots.insert(t.slot);
        // Straight and bent, so both the offsets and their turn by the segment heading are
        // checked.
        for (bool bent : {false, true}) {
            // Slot -1 moves no slot; the rest drawing is made once per class and pose and shared
            // by each of its slots.
            const Drawn rest = c.draw(c.species, {-1, bent});
            for (int slot : slots) ExpectTiesOfSlot(c, slot, bent, rest);
        }
    }
}

// With no slot moved, each vertex a ride lists must sit in the bent drawing where its straight
// position lands when turned about z by kDegreesPerSegment times the ride's segment for its
// column.
TEST(ModelWaveTies, PartsRideTheirSegmentsWhileTheBodyBends) {
    for (const ClassTies& c : AllTies()) {
        const Drawn straight = c.draw(c.species, {-1, false});
        const Drawn bent = c.draw(c.species, {-1, true});
        // The index loop below reads both drawings by the same index, so their vertex counts must
        // match.
        ASSERT_EQ(straight.vertices.size(), bent.vertices.size()) << c.name;
        for (const Ride& r : c.rides) {
            // Counts failures per ride, shared by all its vertices.
            int misses = 0;
            // The band is not needed; only the column picks the segment.
            r.at.ForEach([&](int i, int column, int) {
                const float* p = straight.vertices[i].pos;
                // Passing the position as dir with value 1 turns the point itself about the z axis
                // through the origin; its z stays as drawn straight.
                const Offset turned =
                    TurnedBy(p, 1.0f, kDegreesPerSegment * r.segment.Of(column));
                // After three failures in a ride its remaining vertices are still visited but no
                // longer compared.
                for (int k = 0; k < 3 && misses < 3; ++k) {
                    // Rides allow 1e-5 per axis, tighter than the 2e-5 of the tie check, as no
                    // wave value enters here.
                    if (std::fabs(bent.vertices[i].pos[k] - turned[k]) <= 1e-5f) continue;
                    ADD_FAILURE() << c.name << ": " << r.part << " vertex " << i << " axis " << k
                                  << " is not on segment " << r.segment.Of(column);
                    ++misses;
                }
            });
        }
    }
}

}  // namespace
