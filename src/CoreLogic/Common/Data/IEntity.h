// A definitions row that carries an id.
#pragma once

#include <string>

namespace TW::RH::CoreLogic::Common::Data {

class IEntity {
 public:
  virtual ~IEntity() = default;
  [[nodiscard]] virtual const std::string& ID() const = 0;
};

}  // namespace TW::RH::CoreLogic::Common::Data
