// Chained appending to pooled parameter lists.
#pragma once

#include <utility>

#include "CoreLogic/ParamsList.h"

namespace TW::RH {

struct ListExtensions {
  // Appends the values in argument order and returns the same list.
  template <class T, class... Args>
  static CoreLogic::ParamsList<T>& Params(CoreLogic::ParamsList<T>& list, Args&&... values) {
    (list.Add(T(std::forward<Args>(values))), ...);
    return list;
  }
};

}  // namespace TW::RH
