// Records of the rating windows.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {

// The player's feedback after a rating of 1 to 4 stars.
struct SendProblemFeedbackEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t Rate = 0;
  std::string FeedbackText;

  bool operator==(const SendProblemFeedbackEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement
