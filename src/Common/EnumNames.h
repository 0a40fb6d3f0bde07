// Member names of enumerations, read from the enumerators themselves, so no table restates them. They
// serve JSON field lists (`Json::EnumByName<E>()`), analytics records and quest parameters: the letters
// of every member name are data and must not be "corrected".
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace TW::RH::Common {

template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

// The values searched for members. Specialise it beside an enumeration with a member outside 0..63;
// each value searched costs the compiler a little, in every file that asks for the names.
template <class E>
struct EnumRange {
  static constexpr int kMin = 0;
  static constexpr int kMax = 63;
};

// Set to true beside an enumeration whose member names are data that generic code shows or keys by
// (sheet columns, asset lists, error texts); other enumerations appear there as numbers.
template <class E>
inline constexpr bool kNamedEnum = false;

template <class E>
concept NamedEnum = std::is_enum_v<E> && kNamedEnum<E>;

namespace EnumNamesDetail {

template <auto V>
constexpr std::string_view Signature() {
  return {__PRETTY_FUNCTION__, sizeof(__PRETTY_FUNCTION__) - 1};
}

enum class Probe { Member };

// What the compiler writes after a value in the signature: clang "]", GCC "; std::string_view = ...]".
inline constexpr size_t kSuffix = Signature<Probe::Member>().size() -
                                  Signature<Probe::Member>().rfind("Member") -
                                  std::string_view("Member").size();

[[nodiscard]] constexpr bool IsIdentifierChar(char c) {
  return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The signature ends in "Space::E::Member" for a member, "(Space::E)7" for a value that names none.
// Read from the end: the start of the signature is as long as the enumeration's full name.
[[nodiscard]] constexpr std::string_view MemberName(std::string_view signature) {
  const size_t end = signature.size() - kSuffix;
  size_t start = end;
  while (start > 0 && IsIdentifierChar(signature[start - 1])) --start;
  if (start == end || (signature[start] >= '0' && signature[start] <= '9')) return {};
  return signature.substr(start, end - start);
}

// One constant evaluation a value, so a wide range stays within the compiler's step limit.
template <auto V>
inline constexpr std::string_view kMemberName = MemberName(Signature<V>());

template <size_t N>
constexpr size_t CountNamed(const std::array<std::string_view, N>& names) {
  size_t count = 0;
  for (const std::string_view name : names) count += name.empty() ? 0 : 1;
  return count;
}

template <class E, int... Offsets>
constexpr auto Members(std::integer_sequence<int, Offsets...>) {
  constexpr int kMin = EnumRange<E>::kMin;
  constexpr std::array<std::string_view, sizeof...(Offsets)> names = {
      kMemberName<static_cast<E>(kMin + Offsets)>...};
  std::array<EnumName<E>, CountNamed(names)> members{};
  size_t next = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    if (!names[i].empty()) members[next++] = {static_cast<E>(kMin + static_cast<int>(i)), names[i]};
  }
  return members;
}

}  // namespace EnumNamesDetail

// Every member with its name, in the order of their values (one entry a value: of two members with the
// same value, the first declared).
template <class E>
requires std::is_enum_v<E>
inline constexpr auto kEnumNames = EnumNamesDetail::Members<E>(
    std::make_integer_sequence<int, EnumRange<E>::kMax - EnumRange<E>::kMin + 1>{});

// The member name of `value`; `unnamed` for a value that names no member (a cast or a default of an
// enumeration without a zero member).
template <class E>
requires std::is_enum_v<E>
[[nodiscard]] constexpr std::string_view EnumToString(E value, std::string_view unnamed = {}) {
  for (const auto& entry : kEnumNames<E>) {
    if (entry.value == value) return entry.name;
  }
  return unnamed;
}

// The member whose name is exactly `name` (case-sensitive), or none.
template <class E>
requires std::is_enum_v<E>
[[nodiscard]] constexpr std::optional<E> EnumFromString(std::string_view name) {
  for (const auto& entry : kEnumNames<E>) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace TW::RH::Common
