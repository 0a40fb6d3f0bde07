// A compile-time list of types, for code that walks a fixed set of types (every event record, say).
#pragma once

#include <cstddef>
#include <type_traits>

namespace TW::RH::Common {

template <class... Types>
struct TypeList {
  static constexpr std::size_t Size = sizeof...(Types);

  // Calls `visit.template operator()<T>()` for every T in order.
  template <class Visitor>
  static constexpr void ForEach(Visitor&& visit) {
    (visit.template operator()<Types>(), ...);
  }

  template <class T>
  static constexpr bool Contains = (std::is_same_v<T, Types> || ...);
};

namespace Detail {
template <class... Types>
struct AllDistinct : std::true_type {};
template <class First, class... Rest>
struct AllDistinct<First, Rest...>
    : std::bool_constant<!(std::is_same_v<First, Rest> || ...) && AllDistinct<Rest...>::value> {};
}  // namespace Detail

// True when no type appears twice in the list.
template <class List>
inline constexpr bool IsDistinct = false;
template <class... Types>
inline constexpr bool IsDistinct<TypeList<Types...>> = Detail::AllDistinct<Types...>::value;

}  // namespace TW::RH::Common
