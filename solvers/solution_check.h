// A solve whose results are not finite (a singular theta or I - A0, a diverged iteration)
// says so in a box instead of showing NaN silently; its results are stored all the same.
#pragma once

#include <string_view>

#include "matrix/arrays.h"

// Whether every element of M over the ranges is finite.
bool IsFiniteOver(int rlo, int rhi, int clo, int chi, const DoubleMatrix& M);

// The likely causes named by the box.
inline constexpr std::string_view kCauseTarselSingular =
    "I - A0 of the Tarsel form is singular, so the system equations have no regular form.";
inline constexpr std::string_view kCauseInputNotFinite =
    "an element of the model's matrices is not a finite number.";
inline constexpr std::string_view kCauseForwardDiverged =
    "the forward-variable iteration diverged.";
inline constexpr std::string_view kCauseThetaSingular =
    "theta = B'KB + Lambda is singular in some period; check that the control weights Lambda "
    "are positive.";

// The box: "The solution is not finite." with the cause, caption "Warning!", no owner.
void ReportNotFinite(std::string_view cause);

struct SystemArrays;

// The likely cause of a solution that is not finite, judged from the inputs as read and from
// whether the first solution (before any forward-variable iteration) was finite.
std::string_view NotFiniteCause(int n, int m, int T, const SystemArrays& s,
                                bool firstSolutionFinite);
