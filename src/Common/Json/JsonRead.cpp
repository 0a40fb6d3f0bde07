/*
 * Turns JSON scalars and map keys into range-checked C++ values, and builds the error that says
 * where a bad value sits. The number conversions first reduce numbers and numeric text to one of
 * three kinds, then check sign, fraction and range before a cast that could lose the value.
 * Conversion errors start with a reason and no path; the path grows from the inside out as outer
 * levels wrap them.
 */
#include "Common/Json/JsonRead.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace TW::RH::Common::Json {

namespace {

std::string Describe(const Scalar& s) {
  switch (s.kind) {
    case Scalar::Kind::Null:
      return "null";
    case Scalar::Kind::Bool:
      return "a boolean";
    case Scalar::Kind::Int:
    case Scalar::Kind::UInt:
    case Scalar::Kind::Float:
      return "a number";
    case Scalar::Kind::String:
      return "text";
    case Scalar::Kind::Other:
      break;
  }
  return "an object or array";
}

// Being noreturn, it can end ToBool and ToText without a return value.
[[noreturn]] void Fail(const Scalar& s, std::string_view wanted) {
  throw JsonReadError("expected " + std::string(wanted) + ", found " + Describe(s));
}

// The number that `s` holds or spells, in the widest form that keeps it exact.
Scalar AsNumber(const Scalar& s, std::string_view wanted) {
  if (s.kind == Scalar::Kind::Int || s.kind == Scalar::Kind::UInt || s.kind == Scalar::Kind::Float) return s;
  if (s.kind != Scalar::Kind::String) Fail(s, wanted);
  const char* first = s.text.data();
  const char* last = first + s.text.size();
  Scalar n;
  // Each attempt must consume the whole text, and the first that does decides the kind: "12" is
  // Int, "9223372036854775808" overflows int64 and becomes UInt, "3.0" stops at the dot twice and
  // becomes Float. Empty text, a leading space or a leading plus fails all three.
  if (auto [p, ec] = std::from_chars(first, last, n.integer); ec == std::errc() && p == last) {
    n.kind = Scalar::Kind::Int;
    return n;
  }
  if (auto [p, ec] = std::from_chars(first, last, n.unsignedInteger); ec == std::errc() && p == last) {
    n.kind = Scalar::Kind::UInt;
    return n;
  }
  if (auto [p, ec] = std::from_chars(first, last, n.floating); ec == std::errc() && p == last) {
    n.kind = Scalar::Kind::Float;
    return n;
  }
  throw JsonReadError("expected " + std::string(wanted) + ", found the text \"" + std::string(s.text) + "\"");
}

[[noreturn]] void OutOfRange() {
  throw JsonReadError("number out of range");
}

std::string FloatText(double value) {
  char buffer[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same double, at
  // most 24 characters, so the buffer suffices. 3.0 comes out as "3".
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return {buffer, result.ptr};
}

}  // namespace

// The message joins path and reason, but both are also kept apart so that wrapping can rebuild it
// without repeating the old prefix.
JsonReadError::JsonReadError(const std::string& reason, std::string path)
    : std::runtime_error(path.empty() ? reason : path + ": " + reason),
      reason_(reason),
      path_(std::move(path)) {}

// Returns a new error one level further out: "id" within index 2 becomes "[2].id", and that within
// the key "items" becomes "items[2].id". No dot goes before a bracket.
JsonReadError JsonReadError::WithinKey(std::string_view key) const {
  std::string path(key);
  if (!path_.empty()) {
    if (path_.front() != '[') path.push_back('.');
    path += path_;
  }
  return JsonReadError(reason_, std::move(path));
}

JsonReadError JsonReadError::WithinIndex(size_t index) const {
  std::string path = "[" + std::to_string(index) + "]";
  if (!path_.empty()) {
    if (path_.front() != '[') path.push_back('.');
    path += path_;
  }
  return JsonReadError(reason_, std::move(path));
}

// Folds only ASCII letters, whatever the locale; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

int64_t ToInt64(const Scalar& s, int64_t min, int64_t max) {
  const Scalar n = AsNumber(s, "an integer");
  int64_t value = 0;
  switch (n.kind) {
    case Scalar::Kind::Int:
      value = n.integer;
      break;
    case Scalar::Kind::UInt:
      // Checked before the cast, which would turn a value above int64's range negative.
      if (n.unsignedInteger > static_cast<uint64_t>(max)) OutOfRange();
      value = static_cast<int64_t>(n.unsignedInteger);
      break;
    // Only Float gets here. NaN differs from itself and so fails the fraction test; infinity
    // passes that test and is caught by the range test.
    default: {
      if (std::trunc(n.floating) != n.floating)
        throw JsonReadError("expected an integer, found " + FloatText(n.floating));
      // 2^63 is exactly representable; anything at or above it does not fit.
      if (n.floating < -9223372036854775808.0 || n.floating >= 9223372036854775808.0) OutOfRange();
      value = static_cast<int64_t>(n.floating);
    }
  }
  if (value < min || value > max) OutOfRange();
  return value;
}

uint64_t ToUInt64(const Scalar& s, uint64_t max) {
  const Scalar n = AsNumber(s, "an integer");
  uint64_t value = 0;
  switch (n.kind) {
    case Scalar::Kind::Int:
      if (n.integer < 0) OutOfRange();
      value = static_cast<uint64_t>(n.integer);
      break;
    case Scalar::Kind::UInt:
      value = n.unsignedInteger;
      break;
    default: {
      if (std::trunc(n.floating) != n.floating)
        throw JsonReadError("expected an integer, found " + FloatText(n.floating));
      // The limit is 2^64, which a double holds exactly, while uint64's largest value would round
      // up to it.
      if (n.floating < 0.0 || n.floating >= 18446744073709551616.0) OutOfRange();
      value = static_cast<uint64_t>(n.floating);
    }
  }
  if (value > max) OutOfRange();
  return value;
}

// Integers beyond 2^53 in magnitude may round to the nearest double.
double ToDouble(const Scalar& s) {
  const Scalar n = AsNumber(s, "a number");
  switch (n.kind) {
    case Scalar::Kind::Int:
      return static_cast<double>(n.integer);
    case Scalar::Kind::UInt:
      return static_cast<double>(n.unsignedInteger);
    default:
      return n.floating;
  }
}

// Does not go through AsNumber, so the text "1" and the float 1.0 are both refused.
bool ToBool(const Scalar& s) {
  switch (s.kind) {
    case Scalar::Kind::Bool:
      return s.boolean;
    case Scalar::Kind::Int:
      return s.integer != 0;
    case Scalar::Kind::UInt:
      return s.unsignedInteger != 0;
    case Scalar::Kind::String:
      if (EqualsIgnoreCase(s.text, "true")) return true;
      if (EqualsIgnoreCase(s.text, "false")) return false;
      break;
    default:
      break;
  }
  Fail(s, "a boolean");
}

std::string ToText(const Scalar& s) {
  switch (s.kind) {
    case Scalar::Kind::String:
      // Copied, because the scalar only views the document's string.
      return std::string(s.text);
    case Scalar::Kind::Null:
      return {};
    case Scalar::Kind::Bool:
      return s.boolean ? "true" : "false";
    case Scalar::Kind::Int:
      return std::to_string(s.integer);
    case Scalar::Kind::UInt:
      return std::to_string(s.unsignedInteger);
    case Scalar::Kind::Float:
      return FloatText(s.floating);
    case Scalar::Kind::Other:
      break;
  }
  Fail(s, "text");
}

int64_t KeyToInt64(std::string_view key, int64_t min, int64_t max) {
  int64_t value = 0;
  const auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
  // Rejects empty keys and trailing characters such as "12a". A key too large for int64 also fails
  // here, while one that parses but lies outside min and max is reported as out of range.
  if (ec != std::errc() || p != key.data() + key.size()) {
    throw JsonReadError("expected an integer key, found \"" + std::string(key) + "\"");
  }
  if (value < min || value > max) OutOfRange();
  return value;
}

float ToFloat(double value) {
  // Halfway between float's largest value and the next power of two: from there on the value no
  // longer rounds to a finite float.
  constexpr double kOverflow = 0x1.ffffffp+127;
  // Infinities and NaN have float counterparts and pass through; a finite 1e39 throws.
  if (std::isfinite(value) && std::abs(value) >= kOverflow) OutOfRange();
  return static_cast<float>(value);
}

uint64_t KeyToUInt64(std::string_view key, uint64_t max) {
  uint64_t value = 0;
  // An unsigned parse accepts no minus sign, so "-3" is reported as not being an integer key.
  const auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
  if (ec != std::errc() || p != key.data() + key.size()) {
    throw JsonReadError("expected an integer key, found \"" + std::string(key) + "\"");
  }
  if (value > max) OutOfRange();
  return value;
}

}  // namespace TW::RH::Common::Json
