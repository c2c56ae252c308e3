// Every cell matrix of the model store with the name it goes by in the program's texts (the
// data-entry titles, model-file sources, test reports), in the store's order.
#pragma once

#include <array>
#include <string_view>

#include "model/store.h"

// Pairs a name with a pointer to member, not with the address of a matrix, so an entry is tied to
// no particular store: the cells are reached by applying it to a ModelStore object, as in
// model.*entry.member.
struct ModelMatrixName {
  std::string_view name;
  CellMatrix ModelStore::*member;
};

// The size is written out by hand: an entry more than 44 does not compile, but an entry less
// leaves a last element with an empty name and a null member pointer, so the number must change
// with the list. Names have to be compared whole and with their case, since G and g are different
// matrices and D also begins D1, D2 and D3.
inline constexpr std::array<ModelMatrixName, 44> kModelMatrixNames = {{
    {"A", &ModelStore::lpszMatA},
    {"B", &ModelStore::lpszMatB},
    {"C", &ModelStore::lpszMatC},
    {"D1", &ModelStore::lpszMatD1},
    {"D2", &ModelStore::lpszMatD2},
    {"D3", &ModelStore::lpszMatD3},
    {"A0", &ModelStore::lpszMatA0},
    {"A1", &ModelStore::lpszMatA1},
    {"B1", &ModelStore::lpszMatB1},
    {"C1", &ModelStore::lpszMatC1},
    {"DHAT1", &ModelStore::lpszMatDHAT1},
    {"DHAT2", &ModelStore::lpszMatDHAT2},
    {"DHAT3", &ModelStore::lpszMatDHAT3},
    {"Z", &ModelStore::lpszMatZ},
    {"ZT", &ModelStore::lpszMatZT},
    {"X0", &ModelStore::lpszMatX0},
    {"W", &ModelStore::lpszMatW},
    {"WN", &ModelStore::lpszMatWN},
    {"WT", &ModelStore::lpszMatWT},
    {"LAMBDA", &ModelStore::lpszMatLAMBDA},
    {"LAMBDAT", &ModelStore::lpszMatLAMBDAT},
    {"XDES", &ModelStore::lpszMatXDES},
    {"XDEST", &ModelStore::lpszMatXDEST},
    {"UDES", &ModelStore::lpszMatUDES},
    {"UDEST", &ModelStore::lpszMatUDEST},
    {"Q", &ModelStore::lpszMatQ},
    {"XSIS", &ModelStore::lpszMatXSIS},
    {"TH0", &ModelStore::lpszMatTH0},
    {"TH0DIFF", &ModelStore::lpszMatTH0DIFF},
    {"SITT0", &ModelStore::lpszMatSITT0},
    {"ITHN", &ModelStore::lpszMatITHN},
    {"D", &ModelStore::lpszMatD},
    {"GAM", &ModelStore::lpszMatGAM},
    {"H", &ModelStore::lpszMatH},
    {"SIXX0", &ModelStore::lpszMatSIXX0},
    {"SITX0", &ModelStore::lpszMatSITX0},
    {"R", &ModelStore::lpszMatR},
    {"ZETAS", &ModelStore::lpszMatZETAS},
    {"ETAS", &ModelStore::lpszMatETAS},
    {"TH0DEV", &ModelStore::lpszMatTH0DEV},
    {"X0DEV", &ModelStore::lpszMatX0DEV},
    {"G", &ModelStore::lpszMatG},
    {"g", &ModelStore::lpszMatg},
    {"N", &ModelStore::lpszMatN},
}};
