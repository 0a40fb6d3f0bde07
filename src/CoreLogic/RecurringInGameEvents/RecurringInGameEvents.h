// Records of the recurring in-game events, their challenges, currency and exchanger.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::RecurringInGameEvents {

// A recurring event began.
struct StartRecurringInGameEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string EventId;

  bool operator==(const StartRecurringInGameEvent&) const = default;
};

// A recurring event ended.
struct CompleteRecurringInGameEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string EventId;

  bool operator==(const CompleteRecurringInGameEvent&) const = default;
};

// A challenge made its first progress.
struct StartRecurringInGameEventTask {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string TaskId;

  bool operator==(const StartRecurringInGameEventTask&) const = default;
};

// A challenge reached its required amount.
struct CompleteRecurringInGameEventTask {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string TaskId;

  bool operator==(const CompleteRecurringInGameEventTask&) const = default;
};

// Recurring-event currency credited.
struct RecurringEventCurrencyCollected {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  float Count = 0.0f;

  bool operator==(const RecurringEventCurrencyCollected&) const = default;
};

// An exchange offer was taken; `CurrencyExchanged` is its cost.
struct RecurringEventExchangedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string ExchangeId;
  int32_t CurrencyExchanged = 0;

  bool operator==(const RecurringEventExchangedEvent&) const = default;
};

// A challenge's reward was taken.
struct GetRecurringEventAchievementEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Id;

  bool operator==(const GetRecurringEventAchievementEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::RecurringInGameEvents
