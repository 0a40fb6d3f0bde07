// An authoring asset of key and value pairs looked up by key: the first element whose key compares
// equal wins, and a key without an element gives the value type's default.
#pragma once

#include <compare>
#include <vector>

namespace TW::RH::ScenicLogic::Utility::AuthoredAssetUtils {

template <class TKey, class TValue>
struct AuthoredAssetListElement {
  TKey Item1{};
  TValue Item2{};
};

template <class TKey, class TValue>
class AuthoredAssetList {
 public:
  std::vector<AuthoredAssetListElement<TKey, TValue>> Elements;

  [[nodiscard]] TValue Get(const TKey& value) const {
    for (const auto& element : Elements) {
      if (Compare(element.Item1, value) == 0) return element.Item2;
    }
    return TValue{};
  }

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
