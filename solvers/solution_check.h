// A solve whose results are not finite (a singular theta or I - A0, a diverged iteration)
// says so in a box instead of showing NaN silently; its results are stored all the same.
#pragma once

#include <string>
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
inline constexpr std::string_view kCauseOverflow =
    "the numbers grew beyond the range of the computer (an overflow) in the Riccati matrices or "
    "in the paths; check the sizes of the values in A, B, X0, the weights and the variances.";

// What the backward recursions find while they run, for the box of a solution that is not
// finite: whether theta was singular (finite but without a finite inverse) or had overflowed
// when its inverse first failed. Reset at the start of each solve.
void ResetThetaFindings();
void NoteThetaInverse(int m, const DoubleMatrix& theta, const DoubleMatrix& thetainv);
// The cause of the first failed inverse of theta, or empty when every inverse was finite.
std::string_view ThetaCause();

// "an element of the model's matrices is not a finite number: SITT0(1,1) = nan." for the
// first cell of the model's numeric matrices that does not read as a finite number; empty when
// every cell does.
std::string NonFiniteInputCell();

// The box: "The solution is not finite." with the cause, caption "Warning!", no owner.
void ReportNotFinite(std::string_view cause);

struct SystemArrays;

// The likely cause of a solution that is not finite, judged from the inputs as read, from what
// the recursion found of theta and from whether the first solution (before any
// forward-variable iteration) was finite.
std::string NotFiniteCause(int n, int m, int T, const SystemArrays& s, bool firstSolutionFinite);
