// The base of every characteristic of a battle character: it keeps the generator its rolls draw from.
#pragma once

#include <memory>
#include <utility>

#include "Common/SystemRandom.h"

namespace TW::RH::CoreLogic::Characteristics {

class Characteristic {
 public:
  // `random` may be null for a characteristic that never draws.
  explicit Characteristic(std::shared_ptr<TW::RH::Common::SystemRandom> random)
      : random_(std::move(random)) {}
  virtual ~Characteristic() = default;
  Characteristic(const Characteristic&) = delete;
  Characteristic& operator=(const Characteristic&) = delete;

  [[nodiscard]] const std::shared_ptr<TW::RH::Common::SystemRandom>& Random() const { return random_; }

 protected:
  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
};

}  // namespace TW::RH::CoreLogic::Characteristics
