// Records of the quests that characters in the world give. A giver is named by `SenderHash`, the string hash
// of its identifier.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::LocalQuests::Events {

struct StartLocalQuestEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string QuestId;
  int32_t SenderHash = 0;

  bool operator==(const StartLocalQuestEvent&) const = default;
};

struct CompleteLocalQuestEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string QuestId;
  int32_t SenderHash = 0;

  bool operator==(const CompleteLocalQuestEvent&) const = default;
};

// The giver has just completed a quest.
struct DeactivateSenderQuestsEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t SenderHash = 0;

  bool operator==(const DeactivateSenderQuestsEvent&) const = default;
};

// The giver can offer its next quest.
struct ActivateSenderQuestsEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t SenderHash = 0;

  bool operator==(const ActivateSenderQuestsEvent&) const = default;
};

// The giver's quests are all done.
struct CompleteQuestsLineEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t SenderHash = 0;

  bool operator==(const CompleteQuestsLineEvent&) const = default;
};

// A protect quest started: the place id of its wave spawner.
struct StartWaveSpawnEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string SpawnerId;

  bool operator==(const StartWaveSpawnEvent&) const = default;
};

// An enemy of a protect wave died: its kind and its spawner.
struct EnemyOnWaveDieEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string EnemyId;
  std::string SpawnerId;

  bool operator==(const EnemyOnWaveDieEvent&) const = default;
};

// The hero died while a protect wave was alive; empty when no protect quest runs there.
struct FailLocalQuestEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string QuestId;

  bool operator==(const FailLocalQuestEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::LocalQuests::Events
