/*
 * Reads and writes numbers as text with a decimal point whatever the process locale is. Formatting
 * splits the caller's format into a Conversion, has snprintf print the bare number under a
 * thread-local locale switch, then joins the literal text back on. Reading goes through strtod_l
 * with the same locale object, or through hand-written digit loops that consult no locale. The two
 * ReadsAs checks walk the whole text themselves, since the lenient readers stop silently at the
 * first character they can't use.
 */
#include "matrix/numtext.h"

#include <clocale>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

// Created on first use and kept for the life of the process, so readers and formatters on all
// threads share one object.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// Runs printf-family formatting under the "C" locale for this thread only.
class ScopedCLocale {
 public:
  // uselocale returns the thread's previous locale, which the destructor puts back, so scopes may
  // nest but must end on the thread that opened them.
  ScopedCLocale() : old_(uselocale(CLocale())) {}
  ~ScopedCLocale() { uselocale(old_); }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

 private:
  locale_t old_;
};

// The two views point into the caller's format, which must outlive this object. A width or
// precision of -1 means the format gave none.
struct Conversion {
  std::string_view prefix;  // literal text before '%'
  std::string_view suffix;  // literal text after the conversion character
  std::string flags;
  int width = -1;
  int precision = -1;
  char type = 0;
};

// Splits a format with one conversion; "%%" is kept as literal text.
bool ParseConversion(std::string_view format, Conversion& c) {
  std::size_t pos = 0;
  while (true) {
    pos = format.find('%', pos);
    if (pos == std::string_view::npos) return false;
    if (pos + 1 < format.size() && format[pos + 1] == '%') {
      pos += 2;
      continue;
    }
    break;
  }
  c.prefix = format.substr(0, pos);
  std::size_t i = pos + 1;
  while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos)
    c.flags += format[i++];
  // Leaves out untouched when no digit follows, so a missing width stays -1 and "%.f" keeps the
  // precision 0 set just before the call.
  auto number = [&](int& out) {
    if (i < format.size() && format[i] >= '0' && format[i] <= '9') {
      out = 0;
      while (i < format.size() && format[i] >= '0' && format[i] <= '9')
        out = out * 10 + (format[i++] - '0');
    }
  };
  number(c.width);
  if (i < format.size() && format[i] == '.') {
    ++i;
    c.precision = 0;
    number(c.precision);
  }
  // Length modifiers are dropped: the callers build their own specification for a plain double or
  // int.
  while (i < format.size() && std::string_view("hlLqjzt").find(format[i]) != std::string_view::npos)
    ++i;
  // A format that ends inside its conversion counts as having none, and the callers return it as
  // literal text.
  if (i >= format.size()) return false;
  c.type = format[i];
  c.suffix = format.substr(i + 1);
  return true;
}

std::string Unescape(std::string_view literal) {
  std::string out;
  for (std::size_t i = 0; i < literal.size(); ++i) {
    out += literal[i];
    if (literal[i] == '%' && i + 1 < literal.size() && literal[i + 1] == '%') ++i;
  }
  return out;
}

// Widens a two-digit exponent ("E+02") to three digits ("E+002").
void WidenExponent(std::string& s) {
  const std::size_t e = s.find_first_of("eE");
  if (e == std::string::npos || e + 1 >= s.size()) return;
  std::size_t digits = e + 1;
  if (s[digits] == '+' || s[digits] == '-') ++digits;
  const std::size_t count = s.size() - digits;
  // "E+02" has two digits after the sign, so one zero goes in; "inf" and "nan" have no e and
  // returned earlier.
  if (count < 3) s.insert(digits, 3 - count, '0');
}

bool IsBlank(char ch) {
  return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

// Moves past a run of digits; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i - start;
}

void SkipSign(std::string_view text, std::size_t& i) {
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
}

// Follows printf: '-' wins over '0', and a body already as wide as the field is never cut. With
// flag '0' and width 8, "-1.5" becomes "-00001.5"; a body without digits, such as "inf", is filled
// with spaces instead.
std::string Pad(std::string body, const Conversion& c) {
  if (c.width < 0 || static_cast<int>(body.size()) >= c.width) return body;
  const std::size_t fill = static_cast<std::size_t>(c.width) - body.size();
  if (c.flags.find('-') != std::string::npos) return body + std::string(fill, ' ');
  if (c.flags.find('0') != std::string::npos && body.find_first_of("0123456789") != std::string::npos) {
    // Zeros go after the sign.
    std::size_t at = (!body.empty() && (body[0] == '+' || body[0] == '-' || body[0] == ' ')) ? 1 : 0;
    body.insert(at, fill, '0');
    return body;
  }
  return std::string(fill, ' ') + body;
}

}  // namespace

int AtoiC(std::string_view text) {
  std::size_t i = 0;
  auto space = [](char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); };
  while (i < text.size() && space(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i++] - '0');
    // Holding the value at INT_MAX + 1 keeps long input from overflowing, yet leaves room for
    // INT_MIN once negated.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  if (value < INT_MIN) value = INT_MIN;
  return static_cast<int>(value);
}

bool ReadsAsNumber(std::string_view text) {
  const std::string_view t = TrimBlanks(text);
  std::size_t i = 0;
  SkipSign(t, i);
  std::size_t digits = SkipDigits(t, i);
  if (i < t.size() && t[i] == '.') {
    ++i;
    digits += SkipDigits(t, i);
  }
  // Digits on either side of the point are enough: "5." and ".5" pass, "." does not.
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    SkipSign(t, i);
    if (SkipDigits(t, i) == 0) return false;
  }
  // The syntax check alone would let "1e999" through, which strtod turns into infinity.
  return i == t.size() && std::isfinite(AtofC(t));
}

bool ReadsAsWholeNumber(std::string_view text) {
  const std::string_view t = TrimBlanks(text);
  std::size_t i = 0;
  SkipSign(t, i);
  const bool negative = i > 0 && t[0] == '-';
  long long value = 0;
  std::size_t digits = 0;
  for (; i < t.size() && IsDigit(t[i]); ++i, ++digits) {
    value = value * 10 + (t[i] - '0');
    // AtoiC clamps; a number beyond int is refused rather than taken as another.
    if (value > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (digits == 0 || i != t.size()) return false;
  // The range is lopsided: "-2147483648" is accepted and "2147483648" refused.
  return negative ? -value >= INT_MIN : value <= INT_MAX;
}

double AtofC(std::string_view text) {
  const std::string copy(text);  // strtod needs a terminated string
  return strtod_l(copy.c_str(), nullptr, CLocale());
}

std::string FormatDouble(std::string_view format, double value) {
  Conversion c;
  if (!ParseConversion(format, c)) return Unescape(format);
  std::string spec = "%" + c.flags;
  // Width is applied after the exponent is widened.
  std::erase(spec, '-');
  // With '0' left in, snprintf would see a flag whose width is missing; Pad reads both flags from
  // c instead.
  std::erase(spec, '0');
  if (c.precision >= 0) spec += "." + std::to_string(c.precision);
  spec += c.type;
  char buffer[512];
  {
    ScopedCLocale cLocale;
    std::snprintf(buffer, sizeof buffer, spec.c_str(), value);
  }
  std::string body(buffer);
  if (std::string_view("eEgG").find(c.type) != std::string_view::npos) WidenExponent(body);
  // For " %10.2E " and 123.45, snprintf gives "1.23E+02", widening makes it nine characters, and
  // Pad adds one space to reach ten.
  return Unescape(c.prefix) + Pad(std::move(body), c) + Unescape(c.suffix);
}

std::string FormatInt(std::string_view format, int value) {
  Conversion c;
  if (!ParseConversion(format, c)) return Unescape(format);
  std::string spec = "%" + c.flags;
  // An int has no exponent to widen, so snprintf can apply the width itself.
  if (c.width >= 0) spec += std::to_string(c.width);
  if (c.precision >= 0) spec += "." + std::to_string(c.precision);
  // The argument is an int, so 'd' is used whatever conversion character the format holds.
  spec += 'd';
  char buffer[512];
  {
    ScopedCLocale cLocale;
    std::snprintf(buffer, sizeof buffer, spec.c_str(), value);
  }
  return Unescape(c.prefix) + buffer + Unescape(c.suffix);
}
