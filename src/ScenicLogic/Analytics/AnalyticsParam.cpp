/*
 * Writes floats and doubles as text for analytics parameters. FormatFloating settles NaN,
 * infinities and zero itself and has std::to_chars write the rest in exponent form, which General
 * lays out as plain or exponent notation. The public functions differ only in exponent limit and
 * digit cap. to_chars ignores the locale, so the decimal sign is a dot on every device.
 */
#include "ScenicLogic/Analytics/AnalyticsParam.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace TW::RH::ScenicLogic::Analytics {

namespace {

// `scientific` is the shortest round-trip text in exponent form ("-1.2345679e+08").
std::string General(std::string_view scientific, int exponentLimit) {
  std::string_view text = scientific;
  std::string sign;
  if (!text.empty() && text.front() == '-') {
    sign = "-";
    text.remove_prefix(1);
  }
  const size_t e = text.find('e');
  const std::string_view mantissa = text.substr(0, e);
  const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  std::string digits;
  for (const char c : mantissa)
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  if (exponent >= exponentLimit || exponent < -4) {
    std::string out = sign + digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    return out + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
  }
  // 2.5e-03 has exponent -3, so two zeros precede the digits: "0.0025".
  if (exponent < 0) return sign + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  const auto whole = static_cast<size_t>(exponent) + 1;
  // 1.5e+03 needs four whole digits and has two, so two zeros follow: "1500".
  if (digits.size() <= whole) return sign + digits + std::string(whole - digits.size(), '0');
  return sign + digits.substr(0, whole) + "." + digits.substr(whole);
}

// `digits` 0 gives the shortest round-trip digits; otherwise at most that many significant digits.
template <class T>
std::string FormatFloating(T value, int exponentLimit, int digits = 0) {
  // These values must leave early, as General expects digits and an exponent.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  char buffer[64];
  // The precision counts digits after the point, hence `digits - 1`.
  const auto result =
      digits > 0
          ? std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific, digits - 1)
          : std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
  return General(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)), exponentLimit);
}

}  // namespace

std::string FormatGeneral(float value) {
  return FormatFloating(value, 7);
}

std::string FormatGeneral(double value) {
  return FormatFloating(value, 15);
}

// Unlike FormatGeneral this may round: 16777216 gives "1.677722E+07", not "1.6777216E+07".
std::string FormatReal(float value) {
  return FormatFloating(value, 7, 7);
}

std::string FormatDouble(double value) {
  return FormatFloating(value, 15, 15);
}

}  // namespace TW::RH::ScenicLogic::Analytics
