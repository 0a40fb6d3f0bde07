// Marks a record that may stand in the definitions document; each is registered in the rules container
// under its own type.
#pragma once

namespace TW::RH::CoreLogic::Defaults::Data {

class IDefinition {
 public:
  virtual ~IDefinition() = default;
};

}  // namespace TW::RH::CoreLogic::Defaults::Data
