/*
 * Lists which species are painted and under which class. Each entry pairs a species number with a
 * class name, and many species share one class, so that class's skin serves every species mapped
 * to it. The table is neither sorted nor grouped by species number, and each number appears once,
 * so finding a species means scanning all of it.
 */
#pragma once

// Each class's skin layout is the class's own header, src/models/<Class>Mesh.h.
namespace assetgen {

// The species painted for their class, with the class's name as the
// species table of src/engine/Species.cpp gives it.
struct PaintedSpecies {
    // The species number as the species table numbers it; the entries here run from 0 to 149, with
    // gaps.
    int species;
    // A class name as text; every entry points at a string literal, so the pointer stays valid for
    // the program's whole run.
    const char* className;
};

// Being inline constexpr, this is one compile-time table shared by every file that includes the
// header, with no definition needed elsewhere. CFishModel09 takes the unbroken run 125 to 149, and
// CFishDemeKin takes 100 to 124 plus 2 and 14.
inline constexpr PaintedSpecies kPaintedSpecies[] = {
    {0, "CFishAngel"},      {12, "CFishAngel"},      {65, "CFishAngel"},       {66, "CFishAngel"},
    {3, "CFishGuppyBlueGrass"}, {15, "CFishGuppyBlueGrass"}, {60, "CFishGuppyBlueGrass"},
    {61, "CFishGuppyBlueGrass"}, {62, "CFishGuppyBlueGrass"}, {63, "CFishGuppyBlueGrass"},
    {64, "CFishGuppyBlueGrass"},
    {4, "CFishHariyoM"},    {16, "CFishHariyoM"},    {8, "CFishKazika"},       {17, "CFishKazika"},
    {7, "CFishKihada"},     {18, "CFishKihada"},     {10, "CFishManta"},       {19, "CFishManta"},
    {75, "CFishManta"},     {76, "CFishManta"},      {77, "CFishManta"},
    {6, "CFishBlueTang"},   {9, "CFishAmago"},       {11, "CFishAmago"},       {13, "CFishBlueTang"},
    {22, "CFishAmago"},     {24, "CFishAmago"},      {25, "CFishModel02"},     {26, "CFishBenizake"},
    {27, "CFishModel01"},   {28, "CFishAngelS"},     {30, "CFishAsiaArowana"}, {31, "CFishModel03"},
    {29, "CFishModel07"},   {32, "CFishModel05"},   {47, "CFishModel05"},   {58, "CFishModel05"},
    {33, "CFishModel06"},   {48, "CFishModel06"},   {69, "CFishModel06"},    {70, "CFishModel06"},
    {34, "CFishModel08"},   {35, "CFishModel10"},   {41, "CFishModel10"},    {49, "CFishModel08"},
    {36, "CFishModel11"},   {44, "CFishModel11"},   {54, "CFishModel11"},    {55, "CFishModel11"},
    {39, "CFishModel04"},   {43, "CFishAsiaArowana"}, {45, "CFishModel03"},    {46, "CFishModel04"},
    {51, "CFishModel01"},   {59, "CFishAsiaArowana"}, {71, "CFishAmago"},      {72, "CFishAmago"},
    {73, "CFishAmago"},     {74, "CFishAmago"},      {83, "CFishOikawa"},      {84, "CFishNeonTetra"},
    {85, "CFishZatou"},     {86, "CFishShovelNose"}, {89, "CFishRantyu"},      {92, "CFishNeonTetra"},
    {93, "CFishNeonTetra"}, {94, "CFishRantyu"},     {98, "CFishOikawa"},      {99, "CFishShovelNose"},
    {78, "CFishBora"},
    {125, "CFishModel09"},  {126, "CFishModel09"},   {127, "CFishModel09"},    {128, "CFishModel09"},
    {129, "CFishModel09"},  {130, "CFishModel09"},   {131, "CFishModel09"},    {132, "CFishModel09"},
    {133, "CFishModel09"},  {134, "CFishModel09"},   {135, "CFishModel09"},    {136, "CFishModel09"},
    {137, "CFishModel09"},  {138, "CFishModel09"},   {139, "CFishModel09"},    {140, "CFishModel09"},
    {141, "CFishModel09"},  {142, "CFishModel09"},   {143, "CFishModel09"},    {144, "CFishModel09"},
    {145, "CFishModel09"},  {146, "CFishModel09"},   {147, "CFishModel09"},    {148, "CFishModel09"},
    {149, "CFishModel09"},
    {2, "CFishDemeKin"},    {14, "CFishDemeKin"},    {100, "CFishDemeKin"},    {101, "CFishDemeKin"},
    {102, "CFishDemeKin"},  {103, "CFishDemeKin"},   {104, "CFishDemeKin"},    {105, "CFishDemeKin"},
    {106, "CFishDemeKin"},  {107, "CFishDemeKin"},   {108, "CFishDemeKin"},    {109, "CFishDemeKin"},
    {110, "CFishDemeKin"},  {111, "CFishDemeKin"},   {112, "CFishDemeKin"},    {113, "CFishDemeKin"},
    {114, "CFishDemeKin"},  {115, "CFishDemeKin"},   {116, "CFishDemeKin"},    {117, "CFishDemeKin"},
    {118, "CFishDemeKin"},  {119, "CFishDemeKin"},   {120, "CFishDemeKin"},    {121, "CFishDemeKin"},
    {122, "CFishDemeKin"},  {123, "CFishDemeKin"},   {124, "CFishDemeKin"},
};

}  // namespace assetgen
