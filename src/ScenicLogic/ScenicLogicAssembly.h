// The presentation layer's handle for the rules container: its managers in declaration order. The
// application root passes it after the rules layer's (CoreLogic::Container::CoreAssembly).
#pragma once

#include "CoreLogic/Container/Assembly.h"

namespace TW::RH::ScenicLogic {

class ScenicLogicAssembly {
 public:
  ScenicLogicAssembly() = delete;
  [[nodiscard]] static const CoreLogic::Container::Assembly& Get();
};

}  // namespace TW::RH::ScenicLogic
