// Something with a weight in weighted random picks; a weight of 0 or less is never picked.
#pragma once

namespace TW::RH::CoreLogic::Common {

class IWeighted {
 public:
  virtual ~IWeighted() = default;
  [[nodiscard]] virtual float Weight() const = 0;
};

}  // namespace TW::RH::CoreLogic::Common
