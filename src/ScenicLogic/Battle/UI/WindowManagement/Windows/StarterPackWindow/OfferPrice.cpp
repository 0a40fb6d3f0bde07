/*
 * Reads the first number in a store's price text and writes another in its place, keeping the text
 * around it. ReadPriceNumber records the span and style, ReplacePriceNumber reuses them, and the
 * two old-price functions only compute the new value.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/OfferPrice.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "Common/MathUtils.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow {

namespace {

// The UTF-8 form of the no-break space takes two bytes, so separators are measured by length and
// not assumed to be one char.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of a separator that may sit inside a number at `at`; 0 when there is none.
size_t SeparatorAt(std::string_view text, size_t at) {
  // Guards both the index and substr, which throws when its start lies past the end.
  if (at >= text.size()) return 0;
  const char c = text[at];
  if (c == ',' || c == '.' || c == ' ') return 1;
  if (text.substr(at, kNoBreakSpace.size()) == kNoBreakSpace) return kNoBreakSpace.size();
  return 0;
}

// The whole part written with `grouping` between thousands.
std::string Grouped(uint64_t whole, const std::string& grouping) {
  std::string digits = std::to_string(whole);
  if (grouping.empty()) return digits;
  std::string out;
  const size_t lead = digits.size() % 3;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (i - lead) % 3 == 0) out += grouping;
    out += digits[i];
  }
  return out;
}

}  // namespace

// Example: "1 234,50 €" gives the span "1 234,50", mark ",", two decimals, grouping " " and value
// 1234.5. The space before the euro sign stays outside because no digit follows it.
std::optional<PriceNumber> ReadPriceNumber(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size() && !IsDigit(text[begin])) ++begin;
  if (begin == text.size()) return std::nullopt;
  // The span: digits, and separators that have a digit right after them.
  size_t end = begin;
  while (end < text.size()) {
    if (IsDigit(text[end])) {
      ++end;
      continue;
    }
    const size_t separator = SeparatorAt(text, end);
    if (separator == 0 || end + separator >= text.size() || !IsDigit(text[end + separator])) break;
    end += separator;
  }
  PriceNumber number;
  number.begin = begin;
  number.end = end;
  // The decimal mark: the last "," or "." followed by one or two digits up to the span's end.
  size_t mark = std::string_view::npos;
  // Scans backwards and stops at the first char that is not a digit. In "1.234" three digits
  // follow the dot, so it counts as grouping and the value is 1234. The index is one past the char
  // read, so the unsigned counter never drops below zero.
  for (size_t i = end; i > begin; --i) {
    const char c = text[i - 1];
    if (c == ',' || c == '.') {
      const size_t after = end - i;
      if (after >= 1 && after <= 2) mark = i - 1;
      break;
    }
    if (!IsDigit(c)) break;
  }
  const size_t wholeEnd = mark == std::string_view::npos ? end : mark;
  uint64_t whole = 0;
  for (size_t i = begin; i < wholeEnd;) {
    if (IsDigit(text[i])) {
      whole = whole * 10 + static_cast<uint64_t>(text[i] - '0');
      ++i;
      continue;
    }
    // Inside the span anything but a digit is a separator, so the length is above zero and the
    // loop advances. The first one found sets the grouping.
    const size_t separator = SeparatorAt(text, i);
    if (number.grouping.empty()) number.grouping = std::string(text.substr(i, separator));
    i += separator;
  }
  double value = static_cast<double>(whole);
  if (mark != std::string_view::npos) {
    number.decimalMark = text[mark];
    number.decimals = end - mark - 1;
    double scale = 1.0;
    for (size_t i = mark + 1; i < end; ++i) {
      scale /= 10.0;
      value += scale * (text[i] - '0');
    }
  }
  number.value = value;
  return number;
}

double RoundToCents(double value) {
  return TW::RH::Common::RoundToEven(value * 100.0) / 100.0;
}

std::optional<std::string> ReplacePriceNumber(std::string_view text, double value) {
  const std::optional<PriceNumber> number = ReadPriceNumber(text);
  if (!number) return std::nullopt;
  // Rounds to cents before splitting, so a carry reaches the whole part: 4.999 becomes 500 cents
  // and is written "5.00". Negative values become 0.
  const double cents = TW::RH::Common::RoundToEven(std::max(value, 0.0) * 100.0);
  const auto totalCents = TW::RH::Common::ClampCast<uint64_t>(cents);
  std::string written;
  // A price without decimals stays without them, and the value is rounded straight to a whole
  // number.
  if (number->decimals == 0) {
    written = Grouped(TW::RH::Common::ClampCast<uint64_t>(TW::RH::Common::RoundToEven(std::max(value, 0.0))),
                      number->grouping);
  } else {
    written = Grouped(totalCents / 100, number->grouping) + number->decimalMark +
              fmt::format("{:02}", totalCents % 100);
  }
  std::string out(text.substr(0, number->begin));
  out += written;
  out += text.substr(number->end);
  return out;
}

std::optional<std::string> OldPriceForDiscount(std::string_view priceText, double discountPercent) {
  // Written as a negated test so that NaN is refused too; 100 would divide by zero.
  if (!(discountPercent > 0.0 && discountPercent < 100.0)) return std::nullopt;
  const std::optional<PriceNumber> number = ReadPriceNumber(priceText);
  if (!number) return std::nullopt;
  // "$4.99" at 50 percent off: 4.99 / 0.5 = 9.98, giving "$9.98".
  return ReplacePriceNumber(priceText, RoundToCents(number->value / (1.0 - discountPercent / 100.0)));
}

// The multiplier has no range check; a negative product is written as 0. "$4.99" times 3 gives
// "$14.97".
std::optional<std::string> OldPriceForMultiplier(std::string_view priceText, double multiplier) {
  const std::optional<PriceNumber> number = ReadPriceNumber(priceText);
  if (!number) return std::nullopt;
  return ReplacePriceNumber(priceText, RoundToCents(number->value * multiplier));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow
