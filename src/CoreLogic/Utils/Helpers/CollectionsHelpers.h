// Searches in sequences and lists that return an optional index, and merging of dictionaries.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace TW::RH::Utils::Helpers {

struct CollectionsHelpers {
  // The first element for which func is true, else a default-constructed value.
  template <class Range, class Func>
  [[nodiscard]] static auto FirstOrDefault(const Range& enumerable, Func func) {
    using Element = std::remove_cvref_t<decltype(*std::begin(enumerable))>;
    for (const auto& element : enumerable) {
      if (func(element)) return Element(element);
    }
    return Element{};
  }

  // Index of the first element for which func is true. The count is read again at every step.
  template <class T, class Func>
  [[nodiscard]] static std::optional<int32_t> IndexOf(const std::vector<T>& list, Func func) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (func(list[i])) return static_cast<int32_t>(i);
    }
    return std::nullopt;
  }

  // Index of the first element that `searching` declares equal; for pointer or optional elements an
  // absent `searching` finds the first absent element.
  template <class T, class U>
  [[nodiscard]] static std::optional<int32_t> IndexOfEquatable(const std::vector<T>& list,
                                                               const U& searching) {
    return IndexOf(list, [&searching](const T& element) { return searching == element; });
  }

  template <class T, class U>
  [[nodiscard]] static bool ContainsEquatable(const std::vector<T>& list, const U& searching) {
    return IndexOfEquatable(list, searching).has_value();
  }

  // Adds every pair of y to x in y's order, each value converted to x's value type. A key already in x
  // throws std::invalid_argument; the pairs added before it stay.
  template <class MapX, class MapY>
  static void AddRange(MapX& x, const MapY& y) {
    using Value = typename MapX::mapped_type;
    for (const auto& [key, value] : y) {
      if (!x.emplace(key, Value(value)).second)
        throw std::invalid_argument("An item with the same key has already been added");
    }
  }
};

}  // namespace TW::RH::Utils::Helpers
