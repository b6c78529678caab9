#pragma once

// Each class's skin layout is the class's own header, src/models/<Class>Mesh.h.
namespace assetgen {

// The species painted for their class, with the class's name as the
// species table of src/engine/Species.cpp gives it.
struct PaintedSpecies {
    int species;
    const char* className;
};

inline constexpr PaintedSpecies kPaintedSpecies[] = {
    {0, "CFishAngel"},      {12, "CFishAngel"},      {65, "CFishAngel"},       {66, "CFishAngel"},
    {6, "CFishBlueTang"},   {9, "CFishAmago"},       {11, "CFishAmago"},       {13, "CFishBlueTang"},
    {22, "CFishAmago"},     {24, "CFishAmago"},      {25, "CFishModel02"},     {26, "CFishBenizake"},
    {27, "CFishModel01"},   {28, "CFishAngelS"},     {30, "CFishAsiaArowana"}, {31, "CFishModel03"},
    {32, "CFishModel05"},   {47, "CFishModel05"},   {58, "CFishModel05"},
    {33, "CFishModel06"},   {48, "CFishModel06"},   {69, "CFishModel06"},    {70, "CFishModel06"},
    {34, "CFishModel08"},   {35, "CFishModel10"},   {41, "CFishModel10"},    {49, "CFishModel08"},
    {39, "CFishModel04"},   {43, "CFishAsiaArowana"}, {45, "CFishModel03"},    {46, "CFishModel04"},
    {51, "CFishModel01"},   {59, "CFishAsiaArowana"}, {71, "CFishAmago"},      {72, "CFishAmago"},
    {73, "CFishAmago"},     {74, "CFishAmago"},
};

}  // namespace assetgen
