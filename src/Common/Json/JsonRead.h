// What reading through the field lists shares: the error it throws, the options a read runs with,
// key lookup with or without case, and the checked scalar conversions the converters build on. The
// templates take any nlohmann basic_json as J: the code that holds a document includes json.hpp.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "Common/Json/Fields.h"

namespace TW::RH::Common::Json {

[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The member `key` of `object`, or nullptr. `object` must be an object.
template <class J>
[[nodiscard]] const J* FindKey(const J& object, std::string_view key, bool caseInsensitive) {
  if (const auto it = object.find(key); it != object.end()) return &*it;
  if (!caseInsensitive) return nullptr;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (EqualsIgnoreCase(it.key(), key)) return &*it;
  }
  return nullptr;
}

// A JSON scalar seen through one small struct, so that the checked conversions below need no
// template per document type.
struct Scalar {
  enum class Kind : uint8_t { Null, Bool, Int, UInt, Float, String, Other };
  Kind kind = Kind::Other;
  bool boolean = false;
  int64_t integer = 0;
  uint64_t unsignedInteger = 0;
  double floating = 0.0;
  std::string_view text;
};

template <class J>
[[nodiscard]] Scalar ScalarOf(const J& value) {
  using Type = typename J::value_t;
  Scalar s;
  switch (value.type()) {
    case Type::null:
      s.kind = Scalar::Kind::Null;
      break;
    case Type::boolean:
      s.kind = Scalar::Kind::Bool;
      s.boolean = value.template get<bool>();
      break;
    case Type::number_integer:
      s.kind = Scalar::Kind::Int;
      s.integer = value.template get<int64_t>();
      break;
    case Type::number_unsigned:
      s.kind = Scalar::Kind::UInt;
      s.unsignedInteger = value.template get<uint64_t>();
      break;
    case Type::number_float:
      s.kind = Scalar::Kind::Float;
      s.floating = value.template get<double>();
      break;
    case Type::string:
      s.kind = Scalar::Kind::String;
      s.text = value.template get_ref<const typename J::string_t&>();
      break;
    default:
      break;
  }
  return s;
}

// Checked conversions. Numbers are also read from numeric text ("12"), integers from integral
// floats (3.0); anything out of range, fractional for an integer, or of another kind throws.
[[nodiscard]] int64_t ToInt64(const Scalar& s, int64_t min, int64_t max);
[[nodiscard]] uint64_t ToUInt64(const Scalar& s, uint64_t max);
[[nodiscard]] double ToDouble(const Scalar& s);
// true/false, "true"/"false" in any case, or an integer (non-zero is true).
[[nodiscard]] bool ToBool(const Scalar& s);
// Text as is; numbers and booleans as their JSON text; null as empty text.
[[nodiscard]] std::string ToText(const Scalar& s);
// Parses a map key such as "12" or "-3"; throws on anything else.
[[nodiscard]] int64_t KeyToInt64(std::string_view key, int64_t min, int64_t max);
[[nodiscard]] uint64_t KeyToUInt64(std::string_view key, uint64_t max);
// How deeply arrays and objects may nest in a document read from outside. nlohmann copies, prints and
// destroys values recursively, so a document of a few hundred kilobytes of brackets would overflow the
// stack; ParseText (JsonText.h) refuses such text before it is parsed.
inline constexpr size_t kMaxNestingDepth = 512;

// `value` as a float; throws JsonReadError for a finite value beyond float's range (a plain cast of
// one is undefined). Values that round to float's largest magnitude are kept.
[[nodiscard]] float ToFloat(double value);

// What nlohmann's `value.get<T>()` gives for an arithmetic T (same truncation, same type errors), but
// a number outside T's range throws JsonReadError instead of being cast, which for a float source is
// undefined and for an integer one silently wraps.
template <class T, class J>
requires std::is_arithmetic_v<T>
[[nodiscard]] T GetInRange(const J& value) {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    constexpr double kBelowMin = static_cast<double>(std::numeric_limits<T>::min()) - 1.0;
    constexpr double kAboveMax = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    const bool fits = value.is_number_unsigned()  ? std::in_range<T>(value.template get<uint64_t>())
                      : value.is_number_integer() ? std::in_range<T>(value.template get<int64_t>())
                      : value.is_number_float()   ? value.template get<double>() > kBelowMin &&
                                                      value.template get<double>() < kAboveMax
                                                : true;
    if (!fits) throw JsonReadError("number out of range");
  } else if constexpr (std::is_same_v<T, float>) {
    if (value.is_number_float()) return ToFloat(value.template get<double>());
  }
  return value.template get<T>();
}

// What nlohmann's `object.value(key, fallback)` gives, with the checks that member values read from
// outside data need: a number beyond T's range and a value of another kind throw JsonReadError naming
// `key` (nlohmann would cast, undefined for a float source, or throw its own type error). An absent
// member, or an `object` that is not an object, gives `fallback`. T is bool, a number or std::string.
template <class T, class J>
[[nodiscard]] T ValueOr(const J& object, std::string_view key, const T& fallback) {
  if (!object.is_object()) return fallback;
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  try {
    if constexpr (std::is_same_v<T, bool>) {
      if (!it->is_boolean()) throw JsonReadError("expected true or false");
      return it->template get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
      if (!it->is_number()) throw JsonReadError("expected a number");
      return GetInRange<T>(*it);
    } else {
      static_assert(std::is_same_v<T, std::string>, "ValueOr reads booleans, numbers and text");
      if (!it->is_string()) throw JsonReadError("expected text");
      return it->template get<std::string>();
    }
  } catch (const JsonReadError& error) {
    throw error.WithinKey(key);
  }
}

}  // namespace TW::RH::Common::Json
