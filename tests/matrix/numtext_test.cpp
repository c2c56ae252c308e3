/*
 * Checks the exact text that FormatDouble and FormatInt produce, the numbers that AtoiC and AtofC
 * read from the front of a text, and the verdicts of ReadsAsNumber and ReadsAsWholeNumber on a
 * text as a whole. Expected strings are compared in full, blanks included, so column widths count
 * as much as digits. One test repeats formatting and parsing under a comma-decimal locale, which
 * is process-wide state that it sets and puts back itself.
 */
#include "matrix/numtext.h"

#include <gtest/gtest.h>

#include <clocale>

// Exponents have at least three digits: 123.45 under " %10.2E " is the nine characters 1.23E+002,
// padded to ten and set between the format's own blanks. The 2.5 row pins the tie under %.0f,
// which goes to the even 2.
TEST(NumText, FormatsWithThreeDigitExponents) {
  struct Case {
    const char* format;
    double value;
    const char* expected;
  } cases[] = {
      {" %10.2E ", 123.45, "  1.23E+002 "},
      {" %10.2E ", 1.0, "  1.00E+000 "},
      {" %9.4E ", -0.00012345, " -1.2345E-004 "},
      {" %12.4g ", 1e-7, "       1e-007 "},
      {" %12.4g ", 12.5, "         12.5 "},
      {" %10.2f ", 12.5, "      12.50 "},
      {" %8.0f ", 2.5, "        2 "},
      {"%10.4f ", 1.5, "    1.5000 "},
      {" %12.6E ", 1e200, " 1.000000E+200 "},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDouble(c.format, c.value), c.expected) << c.format;
}

TEST(NumText, IntegersAndLiterals) {
  EXPECT_EQ(FormatInt("%d ", -3), "-3 ");
  EXPECT_EQ(FormatInt(" %3d  ", 7), "   7  ");
  EXPECT_EQ(FormatDouble("100%% %5.1f", 2.0), "100%   2.0");
}

TEST(NumText, ParsesByAtoiAndAtofRules) {
  EXPECT_EQ(AtoiC("  42abc"), 42);
  EXPECT_EQ(AtoiC("-7"), -7);
  EXPECT_EQ(AtoiC("x1"), 0);
  EXPECT_EQ(AtoiC(""), 0);
  // A value beyond int stops at the largest int instead of wrapping.
  EXPECT_EQ(AtoiC("99999999999"), 2147483647);
  EXPECT_EQ(AtofC(" 1.5e2x"), 150.0);
  // Reading ends at the comma, so only the 0 before it counts.
  EXPECT_EQ(AtofC("0,5"), 0.0);
  EXPECT_EQ(AtofC("abc"), 0.0);
  EXPECT_EQ(AtofC("-.25"), -0.25);
}

TEST(NumText, SameBytesUnderCommaDecimalLocale) {
  const char* got = std::setlocale(LC_ALL, "de_DE.UTF-8");
  if (!got) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  EXPECT_EQ(FormatDouble(" %10.2f ", 12.5), "      12.50 ");
  EXPECT_EQ(FormatDouble(" %10.2E ", 123.45), "  1.23E+002 ");
  EXPECT_EQ(AtofC("2.75"), 2.75);
  // The checks above are EXPECT, not ASSERT, so a failure still reaches this line and later tests
  // in the process get the "C" locale back.
  std::setlocale(LC_ALL, "C");
}

// Typed input: the whole text, blanks around it aside, must be one number.
TEST(NumText, TypedTextReadsCompletelyAsANumberOrNot) {
  // A whole number must also fit an int and have no point or exponent: "2147483648" and "5." are
  // numbers but not whole. "1e999" is neither, being too large for a double.
  struct Case {
    const char* text;
    bool number;
    bool whole;
  } cases[] = {
      {"1.5", true, false},         {" 2 ", true, true},         {"1e3", true, false},
      {"abc", false, false},        {"six", false, false},       {"", false, false},
      {"1,5", false, false},        {"1.5x", false, false},      {"   ", false, false},
      {"-7", true, true},           {"+7", true, true},          {"-.25", true, false},
      {"5.", true, false},          {".", false, false},         {"-", false, false},
      {"1e", false, false},         {"1e+", false, false},       {"2.5E-3", true, false},
      {"1 2", false, false},        {"\t3\r\n", true, true},     {"inf", false, false},
      {"nan", false, false},        {"0x10", false, false},      {"1e999", false, false},
      {"2147483647", true, true},   {"2147483648", true, false}, {"-2147483648", true, true},
      {"-2147483649", true, false}, {"00000000012", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadsAsNumber(c.text), c.number) << '"' << c.text << '"';
    EXPECT_EQ(ReadsAsWholeNumber(c.text), c.whole) << '"' << c.text << '"';
  }
}
