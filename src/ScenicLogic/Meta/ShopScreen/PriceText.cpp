/*
 * Rebuilds a store price text around a new amount. FindPriceNumber locates the first number and
 * records its span, amount in hundredths and style; Scaled multiplies that amount and hands it to
 * WritePrice, which splices the new number into the same text. The two public text functions
 * differ only in the factor they pass. Offsets are in bytes, so a PriceNumber is valid only with
 * the text it was read from.
 */
#include "ScenicLogic/Meta/ShopScreen/PriceText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/MathUtils.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The separator starting at `at`, if any: its bytes.
std::string_view SeparatorAt(std::string_view text, size_t at) {
  // At the end of the text this returns an empty view, which is what stops the group loop in
  // FindPriceNumber.
  if (at >= text.size()) return {};
  const char c = text[at];
  if (c == '.' || c == ',' || c == ' ') return text.substr(at, 1);
  // These spaces take two and three bytes in UTF-8, so they are compared as whole sequences and
  // the caller must advance by the separator's size, not by one.
  for (const std::string_view space : {kNoBreakSpace, kNarrowNoBreakSpace})
    if (text.substr(at, space.size()) == space) return space;
  return {};
}

size_t DigitsFrom(std::string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - at;
}

std::optional<std::string> Scaled(std::string_view text, double factor) {
  const std::optional<PriceNumber> number = FindPriceNumber(text);
  if (!number) return std::nullopt;
  // Cut the float noise of the factor before rounding the half-cent to even.
  const double exact = std::round(static_cast<double>(number->Cents) * factor * 1e6) / 1e6;
  // A tie goes to the even hundredth: 4.99 times 1.5 is 748.5 hundredths, which becomes 748 and is
  // written as 7.48.
  return WritePrice(text, *number, static_cast<int64_t>(TW::RH::Common::RoundToEven(exact)));
}

}  // namespace

std::optional<PriceNumber> FindPriceNumber(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size() && !IsDigit(text[begin])) ++begin;
  if (begin == text.size()) return std::nullopt;

  // Digit groups with the separators between them, as long as each separator is followed by a digit.
  std::vector<std::string_view> groups;
  std::vector<std::string_view> separators;
  size_t at = begin;
  size_t length = DigitsFrom(text, at);
  groups.push_back(text.substr(at, length));
  at += length;
  while (true) {
    const std::string_view separator = SeparatorAt(text, at);
    if (separator.empty()) break;
    const size_t digits = DigitsFrom(text, at + separator.size());
    if (digits == 0) break;
    const bool isMark = separator == "." || separator == ",";
    // A group of three is grouping; one or two digits after a mark end the number as its fraction.
    if (digits != 3 && !(isMark && digits <= 2)) break;
    separators.push_back(separator);
    groups.push_back(text.substr(at + separator.size(), digits));
    at += separator.size() + digits;
    if (digits != 3) break;
  }

  PriceNumber number;
  number.Begin = begin;
  number.Length = at - begin;
  size_t wholeGroups = groups.size();
  const std::string_view last = groups.back();
  if (!separators.empty() && (separators.back() == "." || separators.back() == ",") && last.size() <= 2) {
    number.DecimalMark = separators.back()[0];
    number.Decimals = static_cast<int>(last.size());
    wholeGroups = groups.size() - 1;
  }
  if (wholeGroups > 1) number.Grouping = std::string(separators[0]);
  // With "." already used for grouping, as in "1.234 €", a new fraction needs the other mark to
  // stay readable.
  if (number.Decimals == 0 && number.Grouping == ".") number.DecimalMark = ',';

  int64_t whole = 0;
  for (size_t i = 0; i < wholeGroups; ++i)
    for (const char c : groups[i]) whole = whole * 10 + (c - '0');
  int64_t fraction = 0;
  if (number.Decimals > 0) {
    for (const char c : last) fraction = fraction * 10 + (c - '0');
    // A single decimal digit counts tenths: "4.5" gives 5, then 50, so Cents is 450.
    if (number.Decimals == 1) fraction *= 10;
  }
  number.Cents = whole * 100 + fraction;
  return number;
}

std::string WritePrice(std::string_view text, const PriceNumber& number, int64_t cents) {
  const int64_t whole = cents / 100;
  const int64_t fraction = cents % 100;
  std::string digits = std::to_string(whole);
  std::string written;
  if (number.Grouping.empty()) {
    written = digits;
  } else {
    for (size_t i = 0; i < digits.size(); ++i) {
      // Counts the digits still to be written, so groups align from the right: "1234" gets its
      // separator before the 2.
      if (i > 0 && (digits.size() - i) % 3 == 0) written += number.Grouping;
      written += digits[i];
    }
  }
  // The text's decimals, more when the new price needs them; a whole-number text shows a fraction only
  // when the new price has one.
  const int needed = fraction == 0 ? 0 : (fraction % 10 == 0 ? 1 : 2);
  // A text with one decimal widens to two when needed (4.5 to 4.25) and otherwise keeps its one
  // (9.0). A whole-number text goes straight to two, so 7.5 is written as 7.50.
  const int decimals = number.Decimals > 0 ? std::max(number.Decimals, needed) : (needed > 0 ? 2 : 0);
  if (decimals == 2) {
    written += number.DecimalMark;
    written += static_cast<char>('0' + fraction / 10);
    written += static_cast<char>('0' + fraction % 10);
  } else if (decimals == 1) {
    written += number.DecimalMark;
    written += static_cast<char>('0' + fraction / 10);
  }
  std::string result(text.substr(0, number.Begin));
  result += written;
  result += text.substr(number.Begin + number.Length);
  return result;
}

std::optional<std::string> MultipliedPriceText(std::string_view text, double multiplier) {
  return Scaled(text, multiplier);
}

std::optional<std::string> PriceBeforeDiscountText(std::string_view text, double discountPercent) {
  // The negated comparisons also reject NaN, and the upper bound keeps the divisor below above
  // zero. A 50 percent discount gives a factor of 2, turning 4.99 into 9.98.
  if (!(discountPercent > 0.0) || !(discountPercent < 100.0)) return std::nullopt;
  return Scaled(text, 1.0 / (1.0 - discountPercent / 100.0));
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
