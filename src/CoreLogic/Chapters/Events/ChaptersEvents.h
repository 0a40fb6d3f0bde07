// Records of the chapter selection.
#pragma once

#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::Chapters::Events {

// The selected chapter of the current chapter mode after a selection.
struct ChapterChangedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string ChapterId;

  bool operator==(const ChapterChangedEvent&) const = default;
};

// The chapter mode changed.
struct ChapterModeChangedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const ChapterModeChangedEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::Chapters::Events
