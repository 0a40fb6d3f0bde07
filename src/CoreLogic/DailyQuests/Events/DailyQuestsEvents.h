// Records of the daily quests and their reward bar.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Events/IEvent.h"
#include "CoreLogic/Tasks/TaskType.h"

namespace TW::RH::CoreLogic::DailyQuests::Events {

// A quest handed out at a restart of the daily quests.
struct DailyQuestTakenEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string QuestId;

  bool operator==(const DailyQuestTakenEvent&) const = default;
};

// The daily quests restarted on the tick.
struct DailyQuestsReloadedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const DailyQuestsReloadedEvent&) const = default;
};

// A quest's task was completed; its experience can be taken.
struct DailyQuestReadyForCompleteEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string QuestId;
  int32_t Experience = 0;

  bool operator==(const DailyQuestReadyForCompleteEvent&) const = default;
};

// A quest's experience was taken.
struct DailyQuestCompletedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string QuestId;
  int32_t Experience = 0;

  bool operator==(const DailyQuestCompletedEvent&) const = default;
};

// A reward of the bar opened (zero-based index).
struct RewardForDailyQuestReadyForReceiveEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t RewardIndex = 0;

  bool operator==(const RewardForDailyQuestReadyForReceiveEvent&) const = default;
};

// A reward of the bar was collected (zero-based index).
struct RewardForDailyQuestReceivedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t RewardIndex = 0;

  bool operator==(const RewardForDailyQuestReceivedEvent&) const = default;
};

// Daily quests may now use this kind of task.
struct UnlockNewQuestEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  TaskType Type{};

  bool operator==(const UnlockNewQuestEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::DailyQuests::Events
