// Records of the application root and the device that the rules layer owns: pausing, storage and
// network measurements, and the rating prompt's answer.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic {

// The application went to the background (true) or came back (false).
struct GameCorePauseEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool IsPause = false;

  bool operator==(const GameCorePauseEvent&) const = default;
};

// Free and total storage, in the unit of the device's disk-space service.
struct FreeDiskSpaceEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t AvailableSpace = 0;
  int32_t TotalSpace = 0;

  bool operator==(const FreeDiskSpaceEvent&) const = default;
};

// How long a test file took to download.
struct DownloadSpeedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Filename;
  double DownloadingTimeSec = 0.0;

  bool operator==(const DownloadSpeedEvent&) const = default;
};

// The player's answer to the rating prompt: 1 to 5 stars, or one of the two codes below.
struct RateUsEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t Result = 0;

  // The answers "later" and "never".
  [[nodiscard]] static RateUsEvent ShowLater() { return RateUsEvent{.Result = ShowLaterCode}; }
  [[nodiscard]] static RateUsEvent NeverShow() { return RateUsEvent{.Result = NeverShowCode}; }

  bool operator==(const RateUsEvent&) const = default;

 private:
  static constexpr int32_t ShowLaterCode = -1;
  static constexpr int32_t NeverShowCode = -2;
};

}  // namespace TW::RH::CoreLogic
