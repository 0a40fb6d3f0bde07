// The festival's block of the definitions: its three local dates ("dd/MM/yyyy HH:mm"), challenges,
// exchanger offers, milestones, and the rows of the pinata mini-game. Checked when read
// (DefinitionsValidator): dates that do not parse leave the festival out (it never runs).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/Defaults/Validation/DefinitionsValidator.h"
#include "CoreLogic/PlayerStatistics/GameStatistics.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Festivals::Data {

struct FestivalCommonData {
  std::string Start;
  std::string End;
  std::string ExchangerEnd;
  std::string CurrencyIcon;
  int32_t OpenMiniGamesByLevel = 0;

  // Keys: CoreLogic/Festivals/FestivalsFields.cpp
  static const Json::Fields<FestivalCommonData>& JsonFields();
};

struct FestivalChallengeConditions : CoreLogic::Common::Data::Entity {
  PlayerStatistics::GameStatistics Type = PlayerStatistics::GameStatistics::KillMonster;
  // Absent: the kind's total.
  std::vector<std::string> Parameter;
  int32_t Count = 0;
  int32_t Reward = 0;

  // Keys: CoreLogic/Festivals/FestivalsFields.cpp
  static const Json::Fields<FestivalChallengeConditions>& JsonFields();
};

struct FestivalRewardExchangeData : CoreLogic::Common::Data::Entity {
  int32_t AvailableCount = 0;
  int32_t ExchangeCost = 0;
  std::string RewardItemName;
  std::string RewardItemIcon;
  int32_t RewardItemCount = 0;

  // Keys: CoreLogic/Festivals/FestivalsFields.cpp
  static const Json::Fields<FestivalRewardExchangeData>& JsonFields();
};

struct FestivalMilestoneRewardData : CoreLogic::Common::Data::Entity {
  Rewards::RewardTable reward;
  int32_t requiredExperience = 0;

  // Keys: CoreLogic/Festivals/FestivalsFields.cpp
  static const Json::Fields<FestivalMilestoneRewardData>& JsonFields();
};

struct FestivalPinataMiniGameData {
  // Festival currency paid for beating the boss.
  int64_t RewardForBoss = 0;
  float DurationInSec = 0.0f;
  std::vector<std::string> bossPhrases;
  float BossShowDialogSec = 0.0f;

  // Keys: CoreLogic/Festivals/FestivalsFields.cpp
  static const Json::Fields<FestivalPinataMiniGameData>& JsonFields();
};

struct FestivalPinataBossData : CoreLogic::Common::Data::Entity {
  // Health values (the boss's own hit points) at which a loot falls, highest first.
  std::vector<float> lootOnHp;

  // Keys: CoreLogic/Festivals/FestivalsFields.cpp
  static const Json::Fields<FestivalPinataBossData>& JsonFields();
};

class FestivalDataContainer : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::FestivalDataContainer;

  template <class T>
  using Table = OrderedMap<std::string, T>;

  FestivalCommonData CommonData;
  Table<FestivalChallengeConditions> Challenges;
  Table<FestivalRewardExchangeData> RewardData;
  Table<FestivalMilestoneRewardData> MilestoneRewardData;
  FestivalPinataMiniGameData PinataMiniGameData;
  Table<FestivalPinataBossData> PinataBossData;
  // The three dates as read by the check; none when one does not parse (no festival runs).
  struct Dates {
    TimeManagement::LocalDateTime Start;
    TimeManagement::LocalDateTime End;
    TimeManagement::LocalDateTime ExchangerEnd;
  };
  std::optional<Dates> ParsedDates;
  std::vector<Defaults::Validation::DefinitionIssue> Issues;

  void AfterJsonRead();
  // The boss's thresholds; none when the id is not defined.
  [[nodiscard]] const std::vector<float>* GetBossLootOnDamageData(const std::string& bossId) const {
    const auto it = PinataBossData.find(bossId);
    return it == PinataBossData.end() ? nullptr : &it->second.lootOnHp;
  }

  // Keys: CoreLogic/Festivals/FestivalsFields.cpp
  static const Json::Fields<FestivalDataContainer>& JsonFields();

 private:
  std::optional<FestivalCommonData> commonData_;
  Defaults::Data::RowList<FestivalChallengeConditions> challenges_;
  Defaults::Data::RowList<FestivalRewardExchangeData> rewardData_;
  Defaults::Data::RowList<FestivalMilestoneRewardData> milestones_;
  std::optional<FestivalPinataMiniGameData> pinata_;
  Defaults::Data::RowList<FestivalPinataBossData> bosses_;
};

}  // namespace TW::RH::CoreLogic::Festivals::Data
