// Shared pieces of the Monte Carlo comparison tests: the numbers of a labelled debug entry and
// a small stochastic model in the store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store_fixture.h"

// The numbers printed after the entry labelled exactly `label` (row by row), or none when the
// entry is not in the file.
std::vector<double> EntryValues(const std::string& dbg, std::string_view label);
bool HasEntry(const std::string& dbg, std::string_view label);

// One state, one control, one exogenous variable, T periods, one uncertain parameter, A[1][1]:
// x(k+1) = 0.9 x(k) + u(k) + xsi(k), x(0) = 1, J = sum of 1/2 x^2 and 1/2 u^2 (quadratic form),
// TH0 = 0.9, SITT0 = 0.04, Q = 0.01, generated system noise, the rule u = -0.3 x + 0.1, nmc
// runs.
void MakeCompareModel(int nmc, int T);

// Every debug flag 0, no debug file, a fresh random stream (seed 0.5, no cached deviate).
void ResetMonteCarloGlobals();

class CompareTest : public SolverTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};
