/*
 * Parses text parameters into numbers and flags when they are asked for. The getters look in a
 * per-key cache first, then fetch the text and run one of the parsers, which report bad text as an
 * empty optional; the getter decides whether that means an exception, a default or false. The two
 * float getters share one cache, so the first value stored for a key answers later calls to
 * either. Strings and bools are not cached.
 */
#include "CoreLogic/Common/Data/ParameteredData.h"
#include "Common/Json/JsonIo.h"

#include "Common/Json/JsonRead.h"
#include "CoreLogic/Utils/TrimWhiteSpace.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace TW::RH::CoreLogic::Common::Data {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<int32_t> ParseInvariantInt(std::string_view text) {
  text = Utils::TrimWhiteSpace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // all_of is true for empty text, so the separate test is what rejects "" and a lone sign.
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  int64_t magnitude = 0;
  for (char c : text) {
    magnitude = magnitude * 10 + (c - '0');
    // Checked after each digit, so the 64-bit sum cannot overflow however long the text is. The
    // limit is 2147483648, one above the int32 maximum, to let "-2147483648" through.
    if (magnitude > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return std::nullopt;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  // Rejects the one magnitude the loop allows for negatives only: "2147483648" without a minus.
  if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<float> ParseInvariantFloat(std::string_view text, bool allowThousands) {
  text = Utils::TrimWhiteSpace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (Json::EqualsIgnoreCase(text, "Infinity")) {
    return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
  }
  if (Json::EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<float>::quiet_NaN();

  // Rebuilt without separators and with a lower-case e, as from_chars would stop at a comma:
  // "1,234.5E3" becomes "1234.5e3" when separators are allowed.
  std::string cleaned;
  size_t i = 0;
  size_t mantissaDigits = 0;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      cleaned += text[i];
      ++mantissaDigits;
    } else if (text[i] == ',' && allowThousands) {
      continue;
    } else {
      break;
    }
  }
  if (i < text.size() && text[i] == '.') {
    cleaned += '.';
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      cleaned += text[i];
      ++mantissaDigits;
    }
  }
  // Digits on both sides of the point count together, so ".5" and "5." pass while "." does not.
  if (mantissaDigits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    cleaned += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) cleaned += text[i++];
    const size_t exponentStart = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) cleaned += text[i];
    // An exponent needs at least one digit: "1e" and "2e+" are rejected.
    if (i == exponentStart) return std::nullopt;
  }
  // Text left over fails the whole parse, such as "1.5x", or "1,5" when separators are not
  // allowed.
  if (i != text.size()) return std::nullopt;

  float value = 0.0f;
  const auto [end, error] = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
  // On a range error from_chars still moves end past the whole number but leaves value unset, so
  // such input passes this test and gets its value below.
  if (end != cleaned.data() + cleaned.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // Too large a magnitude reads as infinity, too small as zero.
    const bool large = cleaned.find("e-") == std::string::npos;
    value = large ? std::numeric_limits<float>::infinity() : 0.0f;
  }
  return negative ? -value : value;
}

std::optional<bool> ParseInvariantBool(std::string_view text) {
  text = Utils::TrimWhiteSpace(text);
  if (Json::EqualsIgnoreCase(text, "True")) return true;
  if (Json::EqualsIgnoreCase(text, "False")) return false;
  return std::nullopt;
}

const std::string* ParameteredData::TryGetParameter(const std::string& key) const {
  if (!parameters_) return nullptr;
  const auto it = parameters_->find(key);
  return it == parameters_->end() ? nullptr : &it->second;
}

const std::string& ParameteredData::GetParameter(const std::string& key) const {
  if (const std::string* text = TryGetParameter(key)) return *text;
  throw std::out_of_range(
      fmt::format("{0} does not contain parameter '{1}' in config data", TypeName(), key));
}

const std::string& ParameteredData::GetStringParam(const std::string& key) const {
  return GetParameter(key);
}

int32_t ParameteredData::GetIntParam(const std::string& key) const {
  if (const auto it = parsedInts_.find(key); it != parsedInts_.end()) return it->second;
  const std::string& text = GetParameter(key);
  const auto value = ParseInvariantInt(text);
  if (!value) throw std::invalid_argument(fmt::format("'{}' is not an integer", text));
  // Reached only after a successful parse, so a missing or malformed parameter throws again on
  // every call.
  parsedInts_.emplace(key, *value);
  return *value;
}

float ParameteredData::GetFloatParam(const std::string& key) const {
  if (const auto it = parsedFloats_.find(key); it != parsedFloats_.end()) return it->second;
  const std::string& text = GetParameter(key);
  const auto value = ParseInvariantFloat(text, true);
  if (!value) throw std::invalid_argument(fmt::format("'{}' is not a number", text));
  parsedFloats_.emplace(key, *value);
  return *value;
}

float ParameteredData::GetFloatParam(const std::string& key, float defaultValue) const {
  if (const auto it = parsedFloats_.find(key); it != parsedFloats_.end()) return it->second;
  std::optional<float> value;
  // Separators are off here: for a key not yet cached, "1,5" gives the default, while the getter
  // without a default reads 15.
  if (const std::string* text = TryGetParameter(key)) value = ParseInvariantFloat(*text, false);
  const float result = value.value_or(defaultValue);
  parsedFloats_.emplace(key, result);
  return result;
}

bool ParameteredData::TryGetBoolParam(const std::string& key, bool& value) const {
  // Set before any lookup, so the caller's variable is false whenever the method returns false.
  value = false;
  const std::string* text = TryGetParameter(key);
  if (!text) return false;
  const auto parsed = ParseInvariantBool(*text);
  if (!parsed) return false;
  value = *parsed;
  return true;
}

}  // namespace TW::RH::CoreLogic::Common::Data
