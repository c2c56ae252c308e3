// A fresh window layer, store and results state for every results test, and small result sets
// written straight into the store (no solver runs).
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "matrix/arrays.h"
#include "platform/canvas_recording.h"
#include "results/results_view.h"

struct ResultModel {
  int n = 1, m = 1, np = 0, T = 1;
  int iPolicyToParam = 406;
};

class ResultsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sizes, labels ("x1", "u1", "th1", "p0" ...) and zero result sets for every method, each
  // counted as solved.
  static void MakeModel(const ResultModel& rm);
  // Rows 1.. of M from `rows`, each row's values from period 0 (or M's first column).
  static void Fill(DoubleMatrix& M, std::initializer_list<std::initializer_list<double>> rows);

  // The texts a canvas shows, as "text@x,y", in drawing order.
  static std::vector<std::string> Shown(const RecordingCanvas& canvas);
  // The body of the current selection and settings at offsets 0, on a recording canvas.
  static std::vector<std::string> PaintBody(int hOffset = 0, int vOffset = 0);
};

// "text@x,y".
std::string At(const std::string& text, int x, int y);
// The number as the default format prints it.
std::string Num(double value, const char* format = " %10.2f ");
