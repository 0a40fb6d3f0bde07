// The two shop-wide flags of the shop button's badge: some shop badge is on, and some is red. The shop's
// badge handler writes them; whoever shows the shop's badge listens.
#pragma once

#include "CoreLogic/Manager.h"
#include "CoreLogic/Utils/ObservableVariable.h"

namespace TW::RH::CoreLogic::Shop {

class ShopViewManager final : public Manager {
 public:
  using Manager::Manager;

  // Each assignment calls the listeners, equal values included.
  Utils::ObservableVariable<bool> HasAnyNotificationEnabled{false};
  Utils::ObservableVariable<bool> HasRedNotifications{false};

  void Dispose() override {}
};

}  // namespace TW::RH::CoreLogic::Shop
