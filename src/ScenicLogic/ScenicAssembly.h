// The presentation layer's managers as the rules container sees them (after the rules layer's own).
#pragma once

#include "CoreLogic/Container/Assembly.h"

namespace TW::RH::ScenicLogic {

class ScenicAssembly {
 public:
  ScenicAssembly() = delete;
  [[nodiscard]] static const CoreLogic::Container::Assembly& Get();
};

}  // namespace TW::RH::ScenicLogic
