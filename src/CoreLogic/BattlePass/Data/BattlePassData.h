// The battle pass's rows in the definitions: seasons, the reward rows of the free, premium and additional
// tracks, and the reward groups a reward draws from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Rewards/RewardItems.h"

namespace TW::RH::CoreLogic::BattlePass {

// One season: dates in Unix seconds (UTC), N levels of L experience, A additional levels of E each.
struct BattlePassData : Common::Data::Entity {
  std::string _name;
  int32_t _seasonNumber = 0;
  std::string _rewardContainerId;
  int64_t _startDate = 0;
  int64_t _endDate = 0;
  int32_t _levelsCount = 0;
  int32_t _levelsExperience = 0;
  float _expPrice = 0.0f;
  int32_t _additionalLevelsCount = 0;
  int32_t _additionalLevelsExperience = 0;
  std::string _promoId;
  std::string _inAppId;
  std::vector<std::string> _features;
  std::string _shopItemId;

  // Keys: CoreLogic/BattlePass/BattlePassFields.cpp
  static const Json::Fields<BattlePassData>& JsonFields();
};

enum class BattlePassRewardKind : uint8_t { Free, Premium, Additional };

// A reward row: the container it belongs to and the groups it draws from, by weight.
struct BattlePassBaseRewardData {
  std::string _containerId;
  OrderedMap<std::string, float> rewardsWithWeight;
  // Which list the row was read from (the track it belongs to).
  BattlePassRewardKind Kind = BattlePassRewardKind::Free;

  // Keys: CoreLogic/BattlePass/BattlePassFields.cpp
  static const Json::Fields<BattlePassBaseRewardData>& JsonFields();
};

// A row of the free or the premium track; "level" only orders the rows of a track.
struct BattlePassProgressionRewardData : BattlePassBaseRewardData {
  int32_t _level = 0;
  std::string _icon;
  std::string _nameLocalizationKey;
  std::string _descriptionLocalizationKey;

  // Keys: CoreLogic/BattlePass/BattlePassFields.cpp
  static const Json::Fields<BattlePassProgressionRewardData>& JsonFields();
};

// The prizes of one group, in the reward keys.
struct BattlePassRewardsGroup : Common::Data::Entity {
  Rewards::RewardTable _items;

  // Keys: CoreLogic/BattlePass/BattlePassFields.cpp
  static const Json::Fields<BattlePassRewardsGroup>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattlePass
