// Models built in the store for the solver tests, and a test base that starts every test from a
// fresh store, no debug file, every flag 0, no hooks and no scripted boxes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "model/store.h"

struct StoreOptions {
  int n = 1, m = 1, l = 1, np = 0, T = 1;
  std::int16_t iCriterionForm = 401;
  std::int16_t iSystemForm = 402;
  std::int16_t iForwardVars = 404;
  std::int16_t iZForm = 410;
  std::int16_t iWForm = 414;
  std::int16_t iLambdaForm = 416;
  std::int16_t iXdesForm = 418;
  std::int16_t iUdesForm = 421;
  std::int16_t iStochasticTerms = 1720;
  int nMaxLead = 1;
  int nIterLimit = 20;
  double dTolerance = 1e-12;
};

// A fresh store with these sizes and codes, every matrix the codes call for allocated ("0").
void MakeStore(const StoreOptions& o);

// Writes the texts row-major into the first cells of the matrix.
void SetCells(CellMatrix& cells, std::initializer_list<std::string_view> texts);
// Every cell := text.
void FillCells(CellMatrix& cells, std::string_view text);

// The scalar model x(1) = x(0) + u(0), x(0) = 1, J = 1/2 x(1)^2 + 1/2 u(0)^2 (quadratic form,
// T = 1): K(T) = 1, theta = 2, G(0) = -0.5, u(0) = -0.5, x(1) = 0.5, J = 0.25.
void MakeScalarModel();

class SolverTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Opens a new, empty debug print file in the temporary folder and returns its path.
  std::string OpenDebugFile(std::string_view name);
  // Closes it and returns what was written.
  std::string CloseDebugFile();

 private:
  std::string debugPath_;
};
