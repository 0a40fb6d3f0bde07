// The quests that characters in the chapter world give: each quest names its giver ("sender"), what it
// asks (monsters to kill, items to bring, enemies of a defence wave), the level it needs and its reward;
// the defence quests name the wave spawner that serves them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/Defaults/Validation/DefinitionsValidator.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::LocalQuests::Data {

enum class LocalQuestType : int32_t { Kill = 0, Take = 1, Protect = 2 };

// One quest; its id is the quest id.
struct LocalQuestsData : CoreLogic::Common::Data::Entity {
  std::string sender;
  LocalQuestType type = LocalQuestType::Kill;
  // Kill: monster-id fragments -> kills; Take: item ids -> count; Protect: enemy ids -> kills.
  OrderedMap<std::string, int32_t> subject;
  std::string icon;
  int32_t neededLevel = 0;
  std::string description;

  [[nodiscard]] const OrderedMap<std::string, int32_t>& Subject() const { return subject; }

  // Keys: CoreLogic/LocalQuests/LocalQuestsFields.cpp
  static const Json::Fields<LocalQuestsData>& JsonFields();
};

// The reward of the quest with the same id.
struct LocalQuestsReward : CoreLogic::Common::Data::Entity {
  float expierence = 0.0f;
  int64_t gold = 0;
  int64_t crystals = 0;
  int32_t souls = 0;
  int64_t amethysts = 0;
  // Reward id -> amount.
  OrderedMap<std::string, int32_t> dropLoot;

  // Keys: CoreLogic/LocalQuests/LocalQuestsFields.cpp
  static const Json::Fields<LocalQuestsReward>& JsonFields();
};

// The wave spawner (its place id) that serves the defence quest with the same id.
struct LocalQuestsToProtectPlaces : CoreLogic::Common::Data::Entity {
  std::string PlaceId;

  // Keys: CoreLogic/LocalQuests/LocalQuestsFields.cpp
  static const Json::Fields<LocalQuestsToProtectPlaces>& JsonFields();
};

// How the spawner with the same id picks its spawn points.
struct WaveSpawnerData : CoreLogic::Common::Data::Entity {
  enum class WaveSpawnerType : int32_t { Normal = 0, Random = 1 };
  WaveSpawnerType type = WaveSpawnerType::Normal;

  // Keys: CoreLogic/LocalQuests/LocalQuestsFields.cpp
  static const Json::Fields<WaveSpawnerData>& JsonFields();
};

struct LocalQuestsCommonData {
  // Seconds a giver waits, after the hero walks in, before it takes a take quest whose items he holds.
  float timeToAutoCompletingTakeQuest = 0.0f;
  // Seconds a giver rests after each completed quest.
  int64_t delayBtwQuestsInSec = 0;

  // Keys: CoreLogic/LocalQuests/LocalQuestsFields.cpp
  static const Json::Fields<LocalQuestsCommonData>& JsonFields();
};

class LocalQuestsDataContainer : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::LocalQuestsDataContainer;

  // Each table by id, in the order of each id's first row; of two rows with one id the later counts.
  OrderedMap<std::string, LocalQuestsData> QuestsData;
  OrderedMap<std::string, LocalQuestsToProtectPlaces> ProtectPlacesMap;
  OrderedMap<std::string, LocalQuestsReward> QuestsRewards;
  LocalQuestsCommonData CommonData;
  OrderedMap<std::string, LocalQuests::Data::WaveSpawnerData> WaveSpawnerData;
  std::vector<Defaults::Validation::DefinitionIssue> Issues;

  // None for an unknown id.
  [[nodiscard]] const LocalQuestsData* FindQuest(const std::string& id) const {
    const auto it = QuestsData.find(id);
    return it == QuestsData.end() ? nullptr : &it->second;
  }
  [[nodiscard]] const LocalQuestsToProtectPlaces* FindProtectPlace(const std::string& questId) const {
    const auto it = ProtectPlacesMap.find(questId);
    return it == ProtectPlacesMap.end() ? nullptr : &it->second;
  }

  void AfterJsonRead();

  // Keys: CoreLogic/LocalQuests/LocalQuestsFields.cpp
  static const Json::Fields<LocalQuestsDataContainer>& JsonFields();

 private:
  Defaults::Data::RowList<LocalQuestsData> questsData_;
  Defaults::Data::RowList<LocalQuestsToProtectPlaces> questsToProtectPlaces_;
  Defaults::Data::RowList<LocalQuestsReward> questsRewards_;
  Defaults::Data::RowList<LocalQuests::Data::WaveSpawnerData> waveSpawnerData_;
};

}  // namespace TW::RH::CoreLogic::LocalQuests::Data
