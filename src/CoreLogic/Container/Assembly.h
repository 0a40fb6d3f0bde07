// The handle of one layer as the rules container sees it: the layer's managers, registered in their
// declaration order, one line per manager. That order breaks the ties of set-up order and tick priority.
#pragma once

#include <string_view>

namespace TW::RH::CoreLogic::Container {

class ServiceCollection;

struct Assembly {
  std::string_view Name;
  // Adds every concrete manager class of the layer to `services`, in declaration order.
  void (*RegisterManagers)(ServiceCollection& services) = nullptr;
};

}  // namespace TW::RH::CoreLogic::Container
