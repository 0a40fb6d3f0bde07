// Records of the developer panel's save tools.
#pragma once

#include "Common/Events/IEvent.h"

namespace TW::RH::ScenicLogic::SaveCheats {

// Write every loaded state to its backup file.
struct SaveBackupEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const SaveBackupEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::SaveCheats
