// An authored list of key and value pairs, read from content in order:
//   {"Elements": [{"Item1": <key>, "Item2": <value>}, ...]}
// A key of a named enumeration is read by its member's name. Get gives the value of the first element
// whose key compares equal, or the value type's default when none does.
#pragma once

#include <compare>
#include <type_traits>
#include <vector>

#include "Common/Json/Fields.h"

namespace TW::RH::ScenicLogic::Utility::AuthoredAssetUtils {

template <class TKey, class TValue>
struct ScriptableObjectListElement {
  TKey Item1{};
  TValue Item2{};

  // Keys: ScenicLogic/Utility/AuthoredAssetUtils/ScriptableObjectListFields.h
  static const Json::Fields<ScriptableObjectListElement>& JsonFields();
};

template <class TKey, class TValue>
class ScriptableObjectList {
 public:
  using Element = ScriptableObjectListElement<TKey, TValue>;

  std::vector<Element> Elements;

  [[nodiscard]] TValue Get(const TKey& key) const {
    for (const Element& element : Elements) {
      if (Compare(element.Item1, key) == 0) return element.Item2;
    }
    return TValue{};
  }

  // Keys: ScenicLogic/Utility/AuthoredAssetUtils/ScriptableObjectListFields.h
  static const Json::Fields<ScriptableObjectList>& JsonFields();

 private:
  // Enumerations compare by their underlying value, other keys by their own ordering.
  static auto Compare(const TKey& a, const TKey& b) {
    if constexpr (std::is_enum_v<TKey>) {
      using Underlying = std::underlying_type_t<TKey>;
      return static_cast<Underlying>(a) <=> static_cast<Underlying>(b);
    } else {
      return a <=> b;
    }
  }
};

}  // namespace TW::RH::ScenicLogic::Utility::AuthoredAssetUtils
