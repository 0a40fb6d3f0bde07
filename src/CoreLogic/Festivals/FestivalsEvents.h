// Records of the festival, its currency, exchanger, milestones and achievements, and its two mini-games
// (the pinata boss and hide-and-seek).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Common/EnumNames.h"
#include "Common/Events/IEvent.h"
#include "CoreLogic/Festivals/FestivalMiniGameType.h"

namespace TW::RH::CoreLogic::Festivals {

// The festival's period began.
struct StartFestivalEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const StartFestivalEvent&) const = default;
};

// The festival's period is over.
struct FinishFestivalEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const FinishFestivalEvent&) const = default;
};

// A new local day began.
struct FestivalNewDayStartedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const FestivalNewDayStartedEvent&) const = default;
};

// Festival currency was gained, always a positive amount.
struct GetFestivalCurrencyEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Source;
  int64_t Amount = 0;

  bool operator==(const GetFestivalCurrencyEvent&) const = default;
};

// An exchange offer was taken; `CurrencyExchanged` is its cost.
struct FestivalExchangedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string ExchangeId;
  int32_t CurrencyExchanged = 0;

  bool operator==(const FestivalExchangedEvent&) const = default;
};

// A milestone reward became available.
struct FestivalMilestoneReachedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string MilestoneRewardId;

  bool operator==(const FestivalMilestoneReachedEvent&) const = default;
};

// A milestone reward was taken.
struct FestivalMilestoneRewardGotEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string MilestoneRewardId;

  bool operator==(const FestivalMilestoneRewardGotEvent&) const = default;
};

// A festival achievement's reward was taken.
struct GetFestivalAchievementEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Id;

  bool operator==(const GetFestivalAchievementEvent&) const = default;
};

// A mini-game was asked to start.
struct StartFestivalMiniGameEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  Festivals::MiniGameType MiniGameType{};

  bool operator==(const StartFestivalMiniGameEvent&) const = default;
};

// The hero reached the pinata's entrance; the callback starts the pinata game from there.
struct ShowFestivalMiniGamesPanelEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::function<void()> PinataMiniGameStartAction;
};

// The mini-games information panel was closed.
struct HideFestivalMiniGamesPanelEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const HideFestivalMiniGamesPanelEvent&) const = default;
};

// The pinata game's length in seconds.
struct ShowTimerForPinataEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  float Duration = 0.0f;

  bool operator==(const ShowTimerForPinataEvent&) const = default;
};

// The pinata boss took damage.
struct TryShowPinataBossPhraseEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const TryShowPinataBossPhraseEvent&) const = default;
};

// The pinata boss died.
struct KillPinataFestivalMiniGameEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const KillPinataFestivalMiniGameEvent&) const = default;
};

// The pinata game ended. The hero is alive at the end unless the game ended by the hero's death.
struct CompleteFestivalPinataMiniGameEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  enum class CompleteType : int32_t { DeathFromBoss = 0, TimeIsUp = 1, Win = 2 };

  // The boss was beaten.
  bool Result = false;
  bool IsPlayerAlive = false;
  CompleteType Type{};

  CompleteFestivalPinataMiniGameEvent() = default;
  CompleteFestivalPinataMiniGameEvent(bool result, CompleteType type)
      : Result(result), IsPlayerAlive(type != CompleteType::DeathFromBoss), Type(type) {}

  bool operator==(const CompleteFestivalPinataMiniGameEvent&) const = default;
};

// Take the hero back from the pinata game.
struct ReturnToBaseAfterPinataEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const ReturnToBaseAfterPinataEvent&) const = default;
};

// The stages found so far that day, from 1: the stage just found is the `StageIndex`-th.
struct CompleteFestivalHideAndSeekStageEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t StageIndex = 0;

  bool operator==(const CompleteFestivalHideAndSeekStageEvent&) const = default;
};

// The last hidden object was found.
struct CompleteFestivalHideAndSeekEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const CompleteFestivalHideAndSeekEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::Festivals

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Festivals::CompleteFestivalPinataMiniGameEvent::CompleteType> =
    true;

}  // namespace TW::RH::Common
