// The value series of a single-run plot: up to six paths of one variable from the method
// result sets, chosen by the path kind, the variable kind and the method selection of
// "PLOTS", with the legend text of each (plotState.lpszLegend).
#pragma once

#include <array>
#include <string_view>

#include "matrix/arrays.h"

// Six series indexed by period 0..nPeriods-1, zero-filled by the caller; series k (0-based)
// is drawn with legend slot k + 1.
using PlotSeries = std::array<DoubleVector, 6>;

inline constexpr std::array<std::string_view, 5> lpszPlotSeriesLabels = {"Opt", "Des", "Diff",
                                                                         "Est", "True"};
inline constexpr std::array<std::string_view, 10> lpszMethodEstTrueLabels = {
    "HCFR Est",  "CE Est",  "CEWO Est",  "OLF Est",  "OLIN Est",
    "HCFR True", "CE True", "CEWO True", "OLF True", "OLIN True"};

// Six zero series of nPeriods points each.
PlotSeries MakePlotSeries();

// Fills the series of plotState.iPlotPathKind for variable `var` (1-based), sets `count`
// (0..6; left as it is when no case applies) and the legends 1..count. Returns 1.
int BuildPlotSeries(int var, int& count, PlotSeries& s);

// The builders of the six path kinds (2100 .. 2105).
int BuildSeriesOptimum(int var, int& count, PlotSeries& s);
int BuildSeriesOptAndDes(int var, int& count, PlotSeries& s);
int BuildSeriesDifference(int var, int& count, PlotSeries& s);
int BuildSeriesEstimated(int var, int& count, PlotSeries& s);
int BuildSeriesTrue(int var, int& count, PlotSeries& s);
int BuildSeriesEstAndTrue(int var, int& count, PlotSeries& s);
