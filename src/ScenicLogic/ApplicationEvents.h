// Records of the application on the presentation side: loading, interface input blocking, settings
// switches and install attribution.
#pragma once

#include <chrono>
#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "Common/Events/IEvent.h"
#include "CoreLogic/Settings/UpdateGameSettings.h"

namespace TW::RH::ScenicLogic {

// A stage has loaded; carries the time the loading stopwatch measured.
struct GameLoaded {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::chrono::milliseconds LoadingTime{0};

  bool operator==(const GameLoaded&) const = default;
};

// The running version must be updated; the settings name the store page.
struct GameNeedsToBeUpdatedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::shared_ptr<const TW::RH::Settings::UpdateGameSettings> Settings;

  bool operator==(const GameNeedsToBeUpdatedEvent&) const = default;
};

// The developer panel starts loading a chapter.
struct StartLoadingChapterEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const StartLoadingChapterEvent&) const = default;
};

// Interface input goes off while an animation that must not be interrupted plays. Does not nest.
struct BlockEventSystemEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const BlockEventSystemEvent&) const = default;
};

// Interface input comes back on.
struct UnblockEventSystemEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const UnblockEventSystemEvent&) const = default;
};

// A sound switch was pressed: whether the switched sound is on afterwards.
struct AudioSettingsChangedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool Value = false;

  bool operator==(const AudioSettingsChangedEvent&) const = default;
};

// The haptics switch was pressed: whether haptic feedback is on afterwards.
struct HapticSettingsChangedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool Value = false;

  bool operator==(const HapticSettingsChangedEvent&) const = default;
};

// The install attribution data, or why it could not be read.
struct ConversionDataEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string ADNetwork;
  std::string CampaignName;
  bool IsSuccess = false;
  std::string RowConversionData;
  std::string Error;

  ConversionDataEvent() = default;

  // Attribution read: the credited network and campaign with the raw data.
  ConversionDataEvent(std::string adNetwork, std::string campaignName, std::string rowConversionData)
      : ADNetwork(std::move(adNetwork)),
        CampaignName(std::move(campaignName)),
        IsSuccess(true),
        RowConversionData(std::move(rowConversionData)) {}

  // Attribution not read: no network or campaign. Takes exactly a bool, so that three texts never pick
  // this form through a pointer-to-bool conversion.
  template <std::same_as<bool> Flag>
  ConversionDataEvent(Flag isSuccess, std::string rowConversionData, std::string error = "unknown")
      : IsSuccess(isSuccess), RowConversionData(std::move(rowConversionData)), Error(std::move(error)) {}

  bool operator==(const ConversionDataEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic
