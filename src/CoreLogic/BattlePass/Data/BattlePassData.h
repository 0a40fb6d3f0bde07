// The battle pass's rows in the definitions: seasons, the reward rows of the free, premium and additional
// tracks, and the reward groups a reward draws from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Json/JsonFields.h"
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = BattlePassData;
    static const auto fields = Extend<D>(
        Common::Data::Entity::JsonFields(), Field("name", &D::_name), Field("seas_number", &D::_seasonNumber),
        Field("rew_cont_id", &D::_rewardContainerId), Field("start_date", &D::_startDate),
        Field("end_date", &D::_endDate), Field("levels_count", &D::_levelsCount),
        Field("levels_exp", &D::_levelsExperience), Field("exp_price", &D::_expPrice),
        Field("add_levels_count", &D::_additionalLevelsCount),
        Field("add_levels_exp", &D::_additionalLevelsExperience), Field("promo_id", &D::_promoId),
        Field("in_app_id", &D::_inAppId), Field("features", &D::_features),
        Field("shopItemId", &D::_shopItemId));
    return fields;
  }
};

enum class BattlePassRewardKind : uint8_t { Free, Premium, Additional };

// A reward row: the container it belongs to and the groups it draws from, by weight.
struct BattlePassBaseRewardData {
  std::string _containerId;
  TW::RH::Common::OrderedMap<std::string, float> rewardsWithWeight;
  // Which list the row was read from (the track it belongs to).
  BattlePassRewardKind Kind = BattlePassRewardKind::Free;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = BattlePassBaseRewardData;
    static const auto fields =
        MakeFields<D>(Field("cont_id", &D::_containerId), Field("rew_ids", &D::rewardsWithWeight));
    return fields;
  }
};

// A row of the free or the premium track; "level" only orders the rows of a track.
struct BattlePassProgressionRewardData : BattlePassBaseRewardData {
  int32_t _level = 0;
  std::string _icon;
  std::string _nameLocalizationKey;
  std::string _descriptionLocalizationKey;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = BattlePassProgressionRewardData;
    static const auto fields = Extend<D>(
        BattlePassBaseRewardData::JsonFields(), Field("level", &D::_level), Field("icon", &D::_icon),
        Field("nameLocalizationKey", &D::_nameLocalizationKey),
        Field("descriptionLocalizationKey", &D::_descriptionLocalizationKey));
    return fields;
  }
};

// The prizes of one group, in the reward keys.
struct BattlePassRewardsGroup : Common::Data::Entity {
  Rewards::RewardTable _items;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = BattlePassRewardsGroup;
    static const auto fields = Extend<D>(Common::Data::Entity::JsonFields(), Field("items", &D::_items));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::BattlePass
