/*
 * Compares the text from FormatDouble and FormatInt, and the numbers read by AtoiC and AtofC, with
 * fixed literals. A change in padding, exponent width or decimal sign therefore fails. The last
 * test repeats some of these checks under a comma-decimal locale.
 */
#include "matrix/numtext.h"

#include <gtest/gtest.h>

#include <clocale>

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
  // For 123.45 under " %10.2E " the nine characters 1.23E+002 get one blank to fill the width of
  // 10, and the format's own blanks stand around them.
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
  // A value beyond int's range stops at the largest int.
  EXPECT_EQ(AtoiC("99999999999"), 2147483647);
  EXPECT_EQ(AtofC(" 1.5e2x"), 150.0);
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
  // The locale is process-wide, so later tests would inherit it.
  std::setlocale(LC_ALL, "C");
}
