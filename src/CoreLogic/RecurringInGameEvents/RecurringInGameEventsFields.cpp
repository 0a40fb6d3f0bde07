// The field lists of RecurringInGameEvents's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/RecurringInGameEvents/Data/RecurringEventsDataContainer.h"
#include "CoreLogic/RecurringInGameEvents/RecurringEventsManagerState.h"

namespace TW::RH::CoreLogic::RecurringInGameEvents::Data {

// The list is built on the first call and kept for the life of the process, so the returned
// reference stays valid. C++ runs such an initialisation once even when several threads reach it
// together. The other lists below are built the same way.
const Json::Fields<RecurringEventsCommonData>& RecurringEventsCommonData::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<RecurringEventsCommonData>(
      Field("ActivateByLevel", &RecurringEventsCommonData::ActivateByLevel));
  return fields;
}

const Json::Fields<RecurringEventsDateLimitData>& RecurringEventsDateLimitData::JsonFields() {
  using namespace Json;
  using D = RecurringEventsDateLimitData;
  // Entity's own list is passed in first, so a row carries its keys as well as the ones named
  // here, and a change to Entity's list reaches this record too.
  static const auto fields =
      Extend<D>(CoreLogic::Common::Data::Entity::JsonFields(), Field("Start", &D::Start),
                Field("End", &D::End), Field("CurrencyEraseEvent", &D::CurrencyEraseEvent),
                Field("EventLocalizationKey", &D::EventLocalizationKey));
  return fields;
}

const Json::Fields<RecurringEventsDataChallengeConditions>&
RecurringEventsDataChallengeConditions::JsonFields() {
  using namespace Json;
  using D = RecurringEventsDataChallengeConditions;
  // Each key is a literal beside a member pointer. Renaming a member leaves existing data
  // readable, while changing the literal changes the key that is read and written.
  static const auto fields = Extend<D>(
      CoreLogic::Common::Data::Entity::JsonFields(), Field("EventIds", &D::EventIds), Field("Type", &D::Type),
      Field("Parameter", &D::Parameter), Field("Count", &D::Count), Field("Reward", &D::Reward));
  return fields;
}

const Json::Fields<RecurringEventsChallengeLocalizationData>&
RecurringEventsChallengeLocalizationData::JsonFields() {
  using namespace Json;
  using D = RecurringEventsChallengeLocalizationData;
  // These rows take no keys from Entity. They tie a statistic and its parameters, the same pair
  // GetChallengeLocalizationKey is given, to a text key.
  static const auto fields =
      MakeFields<D>(Field("GameStatistics", &D::GameStatistics), Field("Parameters", &D::Parameters),
                    Field("LocalizationKey", &D::LocalizationKey));
  return fields;
}

const Json::Fields<RecurringEventsExchangeData>& RecurringEventsExchangeData::JsonFields() {
  using namespace Json;
  using D = RecurringEventsExchangeData;
  // AvailableCount here belongs to the offer's data row; what is left during a run is saved apart
  // from it, in ExchangeState.
  static const auto fields =
      Extend<D>(CoreLogic::Common::Data::Entity::JsonFields(), Field("EventIds", &D::EventIds),
                Field("AvailableCount", &D::AvailableCount), Field("ExchangeCost", &D::ExchangeCost),
                Field("RewardItemName", &D::RewardItemName), Field("RewardItemIcon", &D::RewardItemIcon),
                Field("RewardItemCount", &D::RewardItemCount));
  return fields;
}

const Json::Fields<RecurringEventsDataContainer>& RecurringEventsDataContainer::JsonFields() {
  using namespace Json;
  using C = RecurringEventsDataContainer;
  // The keys lack the trailing underscore of the members, so they cannot be taken from the member
  // names.
  static const auto fields =
      MakeFields<C>(Field("commonData", &C::commonData_), Field("challenges", &C::challenges_),
                    Field("dateLimits", &C::dateLimits_), Field("localizationData", &C::localizationData_),
                    Field("exchangeData", &C::exchangeData_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::RecurringInGameEvents::Data

namespace TW::RH::CoreLogic::RecurringInGameEvents {

const Json::Fields<ExchangeState>& ExchangeState::JsonFields() {
  using namespace Json;
  // This is the value type of the state's ExchangeAvailableCount map, so a changed key here
  // affects the saved entry of every offer.
  static const auto fields = MakeFields<ExchangeState>(
      Field("MaxCount", &ExchangeState::MaxCount), Field("AvailableCount", &ExchangeState::AvailableCount));
  return fields;
}

const Json::Fields<StartStatisticParams>& StartStatisticParams::JsonFields() {
  using namespace Json;
  using S = StartStatisticParams;
  // These starting values have to survive a restart for progress to be measured: with MobsKilled
  // saved as 100 and a lifetime count of 130, a challenge stands at 30. A counter added to the
  // struct needs an entry here too, or its starting value is not saved.
  static const auto fields = MakeFields<S>(
      Field("LogInCount", &S::LogInCount), Field("MobsKilled", &S::MobsKilled),
      Field("BossKilled", &S::BossKilled), Field("Upgraded", &S::Upgraded), Field("Merged", &S::Merged),
      Field("SteelChest", &S::SteelChest), Field("IronChest", &S::IronChest),
      Field("ItemDismantled", &S::ItemDismantled), Field("HardCurrencySpent", &S::HardCurrencySpent),
      Field("HardCurrencyBought", &S::HardCurrencyBought), Field("RvWatched", &S::RvWatched),
      Field("DungeonEntered", &S::DungeonEntered));
  return fields;
}

const Json::Fields<RecurringEventsManagerState>& RecurringEventsManagerState::JsonFields() {
  using namespace Json;
  using S = RecurringEventsManagerState;
  // ActiveEventId is optional: CurrentEventId turns an unset one into an empty string, which
  // HasActiveEvent reads as no running event.
  static const auto fields = MakeFields<S>(
      Field("CurrentAchievementProgress", &S::CurrentAchievementProgress),
      Field("ExchangeAvailableCount", &S::ExchangeAvailableCount), Field("ActiveEventId", &S::ActiveEventId),
      Field("StartStatisticParamsData", &S::StartStatisticParamsData),
      Field("IsEventWatched", &S::IsEventWatched));
  return fields;
}

}  // namespace TW::RH::CoreLogic::RecurringInGameEvents
