// Records of prizes handed out.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::Rewards {

class RewardItems;

// Show a bundle of prizes in the reward popup, which shows the bundles one at a time in the order
// received. The bundle is shared: the popup keeps it queued.
struct RewardPopupEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::shared_ptr<const RewardItems> Items;
  // The bundle's experience is shown as one of the popup's entries.
  bool ShowExperience = false;
  // Runs when the popup becomes visible with this bundle; may be empty.
  std::function<void()> OnShownCallback;
  // The popup title's localisation key; empty for the standard title.
  std::string LocalizationKey;
};

}  // namespace TW::RH::CoreLogic::Rewards
