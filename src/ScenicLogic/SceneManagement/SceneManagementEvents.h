// Records that drive the loading screen.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "Common/Events/IEvent.h"
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenType.h"

namespace TW::RH::ScenicLogic::SceneManagement {

// The loading screen controller has been set up.
struct SceneLoaderInitializedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const SceneLoaderInitializedEvent&) const = default;
};

// Show the loading screen; the callback, when set, runs once the screen is fully shown.
struct SceneShowLoaderEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  LoadingScreen::LoadingScreenType Type{};
  bool IsUseImitateLoading = false;
  std::function<void()> CompleteCallback;

  SceneShowLoaderEvent() = default;
  SceneShowLoaderEvent(std::function<void()> completeCallback, LoadingScreen::LoadingScreenType type,
                       bool isUseImitateLoading)
      : Type(type), IsUseImitateLoading(isUseImitateLoading), CompleteCallback(std::move(completeCallback)) {}
};

// Loading progress in percent, always within 0..100.
struct SceneUpdateLoadingProgressEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t ProgressCount = 0;

  SceneUpdateLoadingProgressEvent() = default;
  explicit SceneUpdateLoadingProgressEvent(int32_t progressCount)
      : ProgressCount(std::clamp<int32_t>(progressCount, 0, 100)) {}

  bool operator==(const SceneUpdateLoadingProgressEvent&) const = default;
};

// Hide the loading screen; the callback, when set, runs once the screen is hidden.
struct SceneHideLoaderEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::function<void()> CompleteCallback;
};

// A load behind the loading screen failed for good: the screen stops its progress and shows the message.
struct SceneLoaderFailedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Message;

  bool operator==(const SceneLoaderFailedEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::SceneManagement
