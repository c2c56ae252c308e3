// Numbers as text, always in the "C" locale whatever the process locale is (Qt sets the
// process locale from the environment, and strtod/printf would then read and write decimal
// commas). One module serves every reader, dialog, solver input and writer.
#pragma once

#include <string>
#include <string_view>

// atoi rules: leading white space, an optional sign, decimal digits up to the first other
// character; no digits gives 0. Values beyond int are clamped.
int AtoiC(std::string_view text);

// atof rules (strtod in the "C" locale): the longest prefix that is a number; none gives 0.0.
double AtofC(std::string_view text);

// What a person types into a dialog field or a grid cell must read completely as a number
// (files keep the lenient atoi/atof reading above). Blanks around the number are allowed;
// nothing else is: no empty text, no decimal comma, no trailing letters.
// A decimal number: an optional sign, digits with at most one decimal point (at least one
// digit), an optional exponent (e or E, an optional sign, digits), and a finite value.
bool ReadsAsNumber(std::string_view text);
// A whole number: an optional sign and decimal digits, within the range of int.
bool ReadsAsWholeNumber(std::string_view text);

// printf of one double with a format holding exactly one %e/%E/%f/%F/%g/%G conversion (and
// any literal text around it), in the "C" locale, with exponents of at least three digits:
// FormatDouble(" %10.2E ", 123.45) is "  1.23E+002 ".
std::string FormatDouble(std::string_view format, double value);

// printf of one int with a format holding exactly one %d conversion, in the "C" locale.
std::string FormatInt(std::string_view format, int value);
