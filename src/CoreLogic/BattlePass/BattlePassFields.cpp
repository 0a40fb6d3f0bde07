// The field lists of BattlePass's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/BattlePass/BattlePassManagerState.h"
#include "CoreLogic/BattlePass/BattlePassStoreEntity.h"
#include "CoreLogic/BattlePass/Data/BattlePassData.h"
#include "CoreLogic/BattlePass/Data/BattlePassDataContainer.h"

namespace TW::RH::CoreLogic::BattlePass {

// The same five keys appear in BattlePassProcessorState, but each record has its own list, so a
// key changed here does not change there.
const Json::Fields<FinishedBattlePassRewards>& FinishedBattlePassRewards::JsonFields() {
  using namespace Json;
  using S = FinishedBattlePassRewards;
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid; the language makes this first initialisation thread-safe. The other lists below work
  // the same way.
  static const auto fields =
      MakeFields<S>(Field("SeasonId", &S::SeasonId), Field("NotTakenFreeRewards", &S::NotTakenFreeRewards),
                    Field("NotTakenPremiumRewards", &S::NotTakenPremiumRewards),
                    Field("AvailableAdditionalRewards", &S::AvailableAdditionalRewards),
                    Field("CollectedAdditionalRewards", &S::CollectedAdditionalRewards));
  return fields;
}

const Json::Fields<BattlePassProcessorState>& BattlePassProcessorState::JsonFields() {
  using namespace Json;
  using S = BattlePassProcessorState;
  // These keys are the saved form of the player's progress: with a key renamed, the value stored
  // under the old key no longer reaches its member. Two keys differ from their members, is_p for
  // IsPremiumEnabled and pr_c for PremiumBoughtCount, so a search for the member name does not
  // find them in a save.
  static const auto fields = MakeFields<S>(
      Field("SeasonId", &S::SeasonId), Field("Experience", &S::Experience),
      Field("StartWindowShowed", &S::StartWindowShowed), Field("FinishWindowShowed", &S::FinishWindowShowed),
      Field("IsNotificationShowed", &S::IsNotificationShowed), Field("is_p", &S::IsPremiumEnabled),
      Field("pr_c", &S::PremiumBoughtCount), Field("NotTakenFreeRewards", &S::NotTakenFreeRewards),
      Field("NotTakenPremiumRewards", &S::NotTakenPremiumRewards),
      Field("AvailableAdditionalRewards", &S::AvailableAdditionalRewards),
      Field("CollectedAdditionalRewards", &S::CollectedAdditionalRewards),
      Field("FinishedBattlePassRewards", &S::FinishedBattlePassRewards));
  return fields;
}

const Json::Fields<BattlePassManagerState>& BattlePassManagerState::JsonFields() {
  using namespace Json;
  using S = BattlePassManagerState;
  // The whole progress sits one level down, under ProcessorState. It may be absent after loading,
  // and BattlePassManager::OnStateLoaded then creates it.
  static const auto fields = MakeFields<S>(Field("ProcessorState", &S::ProcessorState));
  return fields;
}

const Json::Fields<BattlePassStoreEntity>& BattlePassStoreEntity::JsonFields() {
  using namespace Json;
  // Adds no key of its own: the call only turns the shop's common list into one for this type, so
  // a key added to the store entity's list is picked up here too.
  static const auto fields = Extend<BattlePassStoreEntity>(Shop::Data::StoreEntityFields());
  return fields;
}

const Json::Fields<BattlePassData>& BattlePassData::JsonFields() {
  using namespace Json;
  using D = BattlePassData;
  // The entity's own keys come from the base list. The rest mix shortened names with one in camel
  // case, shopItemId, so a key cannot be derived from its member's name and has to match the
  // definitions letter by letter.
  static const auto fields =
      Extend<D>(Common::Data::Entity::JsonFields(), Field("name", &D::_name),
                Field("seas_number", &D::_seasonNumber), Field("rew_cont_id", &D::_rewardContainerId),
                Field("start_date", &D::_startDate), Field("end_date", &D::_endDate),
                Field("levels_count", &D::_levelsCount), Field("levels_exp", &D::_levelsExperience),
                Field("exp_price", &D::_expPrice), Field("add_levels_count", &D::_additionalLevelsCount),
                Field("add_levels_exp", &D::_additionalLevelsExperience), Field("promo_id", &D::_promoId),
                Field("in_app_id", &D::_inAppId), Field("features", &D::_features),
                Field("shopItemId", &D::_shopItemId));
  return fields;
}

const Json::Fields<BattlePassBaseRewardData>& BattlePassBaseRewardData::JsonFields() {
  using namespace Json;
  using D = BattlePassBaseRewardData;
  // The progression rewards below extend this list, so a change here alters their keys as well.
  // The key rew_ids fills rewardsWithWeight.
  static const auto fields =
      MakeFields<D>(Field("cont_id", &D::_containerId), Field("rew_ids", &D::rewardsWithWeight));
  return fields;
}

const Json::Fields<BattlePassProgressionRewardData>& BattlePassProgressionRewardData::JsonFields() {
  using namespace Json;
  using D = BattlePassProgressionRewardData;
  // A progression reward is read with cont_id and rew_ids from the base record, next to the four
  // keys added here.
  static const auto fields =
      Extend<D>(BattlePassBaseRewardData::JsonFields(), Field("level", &D::_level), Field("icon", &D::_icon),
                Field("nameLocalizationKey", &D::_nameLocalizationKey),
                Field("descriptionLocalizationKey", &D::_descriptionLocalizationKey));
  return fields;
}

const Json::Fields<BattlePassRewardsGroup>& BattlePassRewardsGroup::JsonFields() {
  using namespace Json;
  using D = BattlePassRewardsGroup;
  // Only the items are listed here; whatever identifies the group comes with the entity's list.
  static const auto fields = Extend<D>(Common::Data::Entity::JsonFields(), Field("items", &D::_items));
  return fields;
}

const Json::Fields<BattlePassDataContainer>& BattlePassDataContainer::JsonFields() {
  using namespace Json;
  using C = BattlePassDataContainer;
  // The keys fill the members with a trailing underscore, whereas BattlePassManager reads
  // BattlePasses and RewardGroupsById, so filling these lists alone is not what it sees.
  static const auto fields = MakeFields<C>(
      Field("battlePasses", &C::battlePasses_), Field("freeRewards", &C::freeRewards_),
      Field("premiumRewards", &C::premiumRewards_), Field("additionalRewards", &C::additionalRewards_),
      Field("rewardGroups", &C::rewardGroups_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::BattlePass
