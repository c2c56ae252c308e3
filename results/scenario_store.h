// The scenario store: solutions kept under an acronym and a description for the scenario
// plot. Scenario k (1-based) is slot k - 1 of the two lists and slice k of the four path
// arrays, indexed [variable][period][scenario]. One instance, reached by name.
#pragma once

#include <cstdint>

#include "matrix/arrays.h"
#include "model/fixedtext.h"
#include "model/lists.h"
#include "platform/types.h"

struct ScenarioStore {
  std::int32_t nScenarios = 0;
  AcronymList lpszScenarioAcronyms;   // nScenarios slots
  NameList lpszScenarioDescriptions;  // nScenarios slots
  DoubleArray3 ScenarioXs;            // 1..n x 0..T x 1..nScenarios
  DoubleArray3 ScenarioUs;            // 1..m x 0..T-1 x 1..nScenarios
  DoubleArray3 ScenarioXsDes;         // 1..n x 0..T x 1..nScenarios
  DoubleArray3 ScenarioUsDes;         // 1..m x 0..T-1 x 1..nScenarios
  // The model's sizes when the store's first scenario was taken. Every slice has these
  // ranges, so a scenario of another shape cannot join the store.
  int nStates = 0;
  int nControls = 0;
  int nHorizon = 0;  // T

  // The Scenario dialog's texts, kept so that it opens with the previous scenario's.
  AcronymText szScenarioAcr;
  NameText szScenarioDesc;
};

extern ScenarioStore scenarioStore;

// True when the stored scenarios have the current model's n, m and T (or none is stored).
bool ScenarioStoreFitsModel();

// Appends the paths of the method in solveState.iCurrentMethod as the newest scenario, whose
// list slots must already exist, and writes the store to the debug print file. A method code
// outside 1..7 leaves its slice 0.0. Returns 1, or 0 when the debug print failed (the
// scenario is stored all the same).
int StoreScenario();

// The start-up state of the store, set again by File Clear: no scenarios. The dialog texts
// are kept.
void InitScenarioStore();

// A fresh instance (tests).
void ResetScenarioStore();
