// The field lists of Festivals's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Festivals/Data/FestivalDataContainer.h"
#include "CoreLogic/Festivals/FestivalManagerState.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManagerState.h"

namespace TW::RH::CoreLogic::Festivals::Data {

// The list is a function-local static, built once on the first call with thread-safe
// initialization, so the returned reference stays valid for later callers. The other lists here
// work the same way. The quoted text is the JSON key and is independent of the member's name:
// renaming a member leaves the data readable, while changing a key does not.
const Json::Fields<FestivalCommonData>& FestivalCommonData::JsonFields() {
  using namespace Json;
  using D = FestivalCommonData;
  static const auto fields = MakeFields<D>(
      Field("Start", &D::Start), Field("End", &D::End), Field("ExchangerEnd", &D::ExchangerEnd),
      Field("CurrencyIcon", &D::CurrencyIcon), Field("OpenMiniGamesByLevel", &D::OpenMiniGamesByLevel));
  return fields;
}

const Json::Fields<FestivalChallengeConditions>& FestivalChallengeConditions::JsonFields() {
  using namespace Json;
  using D = FestivalChallengeConditions;
  // Extend starts from the field list of Entity and adds the fields given here, so a change to
  // Entity's keys also reaches the exchange offers, milestones and pinata bosses below.
  static const auto fields =
      Extend<D>(CoreLogic::Common::Data::Entity::JsonFields(), Field("Type", &D::Type),
                Field("Parameter", &D::Parameter), Field("Count", &D::Count), Field("Reward", &D::Reward));
  return fields;
}

const Json::Fields<FestivalRewardExchangeData>& FestivalRewardExchangeData::JsonFields() {
  using namespace Json;
  using D = FestivalRewardExchangeData;
  static const auto fields =
      Extend<D>(CoreLogic::Common::Data::Entity::JsonFields(), Field("AvailableCount", &D::AvailableCount),
                Field("ExchangeCost", &D::ExchangeCost), Field("RewardItemName", &D::RewardItemName),
                Field("RewardItemIcon", &D::RewardItemIcon), Field("RewardItemCount", &D::RewardItemCount));
  return fields;
}

const Json::Fields<FestivalMilestoneRewardData>& FestivalMilestoneRewardData::JsonFields() {
  using namespace Json;
  using D = FestivalMilestoneRewardData;
  // These keys begin in lower case, unlike those of the saved MilestoneRewardState further down.
  // The two lists are not interchangeable.
  static const auto fields =
      Extend<D>(CoreLogic::Common::Data::Entity::JsonFields(), Field("reward", &D::reward),
                Field("requiredExperience", &D::requiredExperience));
  return fields;
}

const Json::Fields<FestivalPinataMiniGameData>& FestivalPinataMiniGameData::JsonFields() {
  using namespace Json;
  using D = FestivalPinataMiniGameData;
  // Built with MakeFields because this record takes no Entity fields: the container holds it as a
  // single settings block. The key bossPhrases fills the list that GetRandomPinataBossPhrase draws
  // from.
  static const auto fields =
      MakeFields<D>(Field("RewardForBoss", &D::RewardForBoss), Field("DurationInSec", &D::DurationInSec),
                    Field("bossPhrases", &D::bossPhrases), Field("BossShowDialogSec", &D::BossShowDialogSec));
  return fields;
}

const Json::Fields<FestivalPinataBossData>& FestivalPinataBossData::JsonFields() {
  using namespace Json;
  using D = FestivalPinataBossData;
  static const auto fields =
      Extend<D>(CoreLogic::Common::Data::Entity::JsonFields(), Field("lootOnHp", &D::lootOnHp));
  return fields;
}

// Names the top-level sections of the festival data. The member pointers refer to the underscored
// members, not to names such as CommonData through which the managers read.
const Json::Fields<FestivalDataContainer>& FestivalDataContainer::JsonFields() {
  using namespace Json;
  using C = FestivalDataContainer;
  static const auto fields =
      MakeFields<C>(Field("commonData", &C::commonData_), Field("challenges", &C::challenges_),
                    Field("rewardData", &C::rewardData_), Field("milestoneRewardData", &C::milestones_),
                    Field("pinataMiniGameData", &C::pinata_), Field("bossData", &C::bosses_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Festivals::Data

namespace TW::RH::CoreLogic::Festivals {

// Reward and RequiredExperience are saved with the status, so a stored milestone carries its own
// copy of both beside the one in the festival data. Anyone changing milestone data must expect
// saved entries with the earlier values.
const Json::Fields<MilestoneRewardState>& MilestoneRewardState::JsonFields() {
  using namespace Json;
  using S = MilestoneRewardState;
  static const auto fields =
      MakeFields<S>(Field("Id", &S::Id), Field("Reward", &S::Reward), Field("Status", &S::Status),
                    Field("RequiredExperience", &S::RequiredExperience));
  return fields;
}

const Json::Fields<FestivalManagerState>& FestivalManagerState::JsonFields() {
  using namespace Json;
  using S = FestivalManagerState;
  // FestivalStart is optional, which keeps a save without that key distinct from one holding a
  // text. StartStatisticParamsData holds the counters that challenge progress is measured from, so
  // it belongs with CurrentAchievementProgress and should not be dropped or renamed alone.
  static const auto fields =
      MakeFields<S>(Field("CurrentAchievementProgress", &S::CurrentAchievementProgress),
                    Field("ExchangesMap", &S::ExchangesMap), Field("IsActive", &S::IsActive),
                    Field("MilestoneProgress", &S::MilestoneProgress),
                    Field("MilestoneRewardsMap", &S::MilestoneRewardsMap),
                    Field("StartStatisticParamsData", &S::StartStatisticParamsData),
                    Field("FestivalStart", &S::FestivalStart));
  return fields;
}

const Json::Fields<FestivalMiniGamesManagerState>& FestivalMiniGamesManagerState::JsonFields() {
  using namespace Json;
  using S = FestivalMiniGamesManagerState;
  // The only field here given an explicit converter: MapOf takes one for the key, the mini-game
  // type, and one for the value, a local date and time. JSON object keys are always text, so the
  // enum needs a text form. Both forms are part of the save format; if a stored type were no
  // longer recognized, its last start would be lost, and a game without an entry counts as open.
  static const auto fields =
      MakeFields<S>(Field("LastMiniGameStartDate", &S::LastMiniGameStartDate,
                          MapOf(Converter<MiniGameType>{}, PlayerStatistics::LocalDateTimeConverter{})),
                    Field("HideAndSeekCompleteCount", &S::HideAndSeekCompleteCount));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Festivals
