// The rules layer's handle: its managers in declaration order.
#pragma once

#include "CoreLogic/Container/Assembly.h"

namespace TW::RH::CoreLogic::Container {

class CoreAssembly {
 public:
  CoreAssembly() = delete;
  [[nodiscard]] static const Assembly& Get();
};

}  // namespace TW::RH::CoreLogic::Container
