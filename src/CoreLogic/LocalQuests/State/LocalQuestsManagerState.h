// The saved record of the quest givers: per giver (by the hash of its id) its line of quests still to
// offer, the quests handed in, the current quest with its progress, and the two flags that make its next
// quest available (rest over, hero level reached).
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::LocalQuests::State {

struct SenderQuestsData {
  SenderQuestsData() = default;
  explicit SenderQuestsData(int32_t senderHash) : SenderHash(senderHash) {}

  std::vector<std::string> AwaitingQuests;
  std::vector<std::string> CompletedQuests;
  // Subject id -> count reached, for the current quest.
  OrderedMap<std::string, int32_t> CurrentQuestProgress;
  int32_t SenderHash = 0;
  TimeManagement::Timestamp LastQuestCompleteTime;
  std::optional<std::string> CurrentQuestId;
  bool IsActiveForTimer = true;
  bool IsActiveForLevel = false;

  // The first awaiting id; none when nothing awaits.
  [[nodiscard]] const std::string* NextQuestId() const {
    return AwaitingQuests.empty() ? nullptr : &AwaitingQuests.front();
  }
  [[nodiscard]] bool IsLineCompleted() const { return AwaitingQuests.empty() && !CurrentQuestId; }
  [[nodiscard]] bool ContainsQuest(const std::string& id) const {
    return (CurrentQuestId && *CurrentQuestId == id) ||
           std::find(AwaitingQuests.begin(), AwaitingQuests.end(), id) != AwaitingQuests.end() ||
           std::find(CompletedQuests.begin(), CompletedQuests.end(), id) != CompletedQuests.end();
  }

  // Keys: CoreLogic/LocalQuests/LocalQuestsFields.cpp
  static const Json::Fields<SenderQuestsData>& JsonFields();
};

struct LocalQuestsManagerState : StateLoading::JsonState<LocalQuestsManagerState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.LocalQuests.State.LocalQuestsManagerState";

  // Sender hash -> its record, in the order the givers first appeared in the definitions.
  OrderedMap<int32_t, SenderQuestsData> SendersStateMap;

  // Keys: CoreLogic/LocalQuests/LocalQuestsFields.cpp
  static const Json::Fields<LocalQuestsManagerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::LocalQuests::State
