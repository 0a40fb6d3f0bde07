// Name tables for enumerations whose member names are data: sent to analytics, stored in records as text
// or compared with quest parameters. Each such enumeration specialises `EnumNameTable` beside its
// definition; the letters of every name are part of the data and must not be "corrected". The same table
// serves JSON field lists (`Json::EnumByName(EnumNameTable<E>::kNames)`).
#pragma once

#include <optional>
#include <string_view>

#include "Common/Json/Fields.h"

namespace TW::RH::Common {

// Specialise with `static constexpr Json::EnumName<E> kNames[]` listing every member.
template <class E>
struct EnumNameTable;

template <class E>
concept NamedEnum = requires {
  EnumNameTable<E>::kNames;
};

// The member name of `value`; empty for a value that names no member (a cast or a default of an
// enumeration without a zero member).
template <NamedEnum E>
[[nodiscard]] constexpr std::string_view EnumToString(E value) {
  for (const auto& entry : EnumNameTable<E>::kNames) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

// The member whose name is exactly `name` (case-sensitive), or none.
template <NamedEnum E>
[[nodiscard]] constexpr std::optional<E> EnumFromString(std::string_view name) {
  for (const auto& entry : EnumNameTable<E>::kNames) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace TW::RH::Common
