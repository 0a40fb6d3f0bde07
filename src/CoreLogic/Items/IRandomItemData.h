// A random item: stands for one item id drawn by weight from its table.
#pragma once

#include <string>

#include "Common/OrderedMap.h"

namespace TW::RH::CoreLogic::Items {

class IRandomItemData {
 public:
  using WeightTable = OrderedMap<std::string, float>;

  virtual ~IRandomItemData() = default;
  [[nodiscard]] virtual const std::string& ID() const = 0;
  [[nodiscard]] virtual const std::string& Icon() const = 0;
  [[nodiscard]] virtual const std::string& Background() const = 0;
  [[nodiscard]] virtual const std::string& Frame() const = 0;
  // Item id -> weight, in document order; a weight of 0 or less is never drawn.
  [[nodiscard]] virtual const WeightTable& Items() const = 0;
};

}  // namespace TW::RH::CoreLogic::Items
