// The class name a scene singleton's template and made object are named after ("BattleController"):
// the last part of the type's full name when it has one, else its C++ name without namespaces.
#pragma once

#include <string_view>

#include "CoreLogic/Container/TypeName.h"

namespace TW::RH::ScenicLogic::Injection {

template <class T>
[[nodiscard]] constexpr std::string_view SingletonName() {
  if constexpr (requires { T::kFullTypeName; }) {
    constexpr std::string_view full = T::kFullTypeName;
    return full.substr(full.find_last_of(".+") == std::string_view::npos ? 0 : full.find_last_of(".+") + 1);
  } else {
    return CoreLogic::Container::SimpleTypeName<T>();
  }
}

}  // namespace TW::RH::ScenicLogic::Injection
