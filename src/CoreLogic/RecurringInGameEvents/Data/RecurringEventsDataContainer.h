// The recurring events' block of the definitions: the level they start from, the calendar of events
// (local dates "dd/MM/yyyy HH:mm"), each event's challenges and exchanger offers, and the challenge
// texts. Checked when read (DefinitionsValidator): an event whose dates do not parse is left out.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/Defaults/Validation/DefinitionsValidator.h"
#include "CoreLogic/PlayerStatistics/GameStatistics.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::RecurringInGameEvents::Data {

struct RecurringEventsCommonData {
  int32_t ActivateByLevel = 0;

  // Keys: CoreLogic/RecurringInGameEvents/RecurringInGameEventsFields.cpp
  static const Json::Fields<RecurringEventsCommonData>& JsonFields();
};

struct RecurringEventsDateLimitData : CoreLogic::Common::Data::Entity {
  std::string Start;
  std::string End;
  bool CurrencyEraseEvent = false;
  std::string EventLocalizationKey;
  // Start and End as read by the check.
  TimeManagement::LocalDateTime StartTime{};
  TimeManagement::LocalDateTime EndTime{};

  // Keys: CoreLogic/RecurringInGameEvents/RecurringInGameEventsFields.cpp
  static const Json::Fields<RecurringEventsDateLimitData>& JsonFields();
};

struct RecurringEventsDataChallengeConditions : CoreLogic::Common::Data::Entity {
  std::vector<std::string> EventIds;
  PlayerStatistics::GameStatistics Type = PlayerStatistics::GameStatistics::KillMonster;
  // Absent: the kind's total.
  std::vector<std::string> Parameter;
  int32_t Count = 0;
  int32_t Reward = 0;

  // Keys: CoreLogic/RecurringInGameEvents/RecurringInGameEventsFields.cpp
  static const Json::Fields<RecurringEventsDataChallengeConditions>& JsonFields();
};

struct RecurringEventsChallengeLocalizationData {
  PlayerStatistics::GameStatistics GameStatistics = PlayerStatistics::GameStatistics::KillMonster;
  std::vector<std::string> Parameters;
  std::string LocalizationKey;

  // Keys: CoreLogic/RecurringInGameEvents/RecurringInGameEventsFields.cpp
  static const Json::Fields<RecurringEventsChallengeLocalizationData>& JsonFields();
};

struct RecurringEventsExchangeData : CoreLogic::Common::Data::Entity {
  std::vector<std::string> EventIds;
  int32_t AvailableCount = 0;
  int32_t ExchangeCost = 0;
  std::string RewardItemName;
  std::string RewardItemIcon;
  int32_t RewardItemCount = 0;

  // Keys: CoreLogic/RecurringInGameEvents/RecurringInGameEventsFields.cpp
  static const Json::Fields<RecurringEventsExchangeData>& JsonFields();
};

class RecurringEventsDataContainer : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::RecurringEventsDataContainer;
  static constexpr std::string_view DateFormat = "dd/MM/yyyy HH:mm";

  RecurringEventsCommonData CommonData;
  std::unordered_map<std::string, std::vector<RecurringEventsDataChallengeConditions>> Challenges;
  OrderedMap<std::string, RecurringEventsDateLimitData> DateLimits;
  std::unordered_map<int32_t, RecurringEventsChallengeLocalizationData> QuestsLocalizationMap;
  std::unordered_map<std::string, std::vector<RecurringEventsExchangeData>> ExchangeData;
  std::vector<Defaults::Validation::DefinitionIssue> Issues;

  // Each non-empty parameter followed by ";", hashed, plus the kind's value (32-bit wrap).
  [[nodiscard]] static int32_t GetHashKey(PlayerStatistics::GameStatistics kind,
                                          const std::vector<std::string>& parameters);
  // "dd/MM/yyyy HH:mm" exactly, as a local date-time; none when it does not match or names no date.
  [[nodiscard]] static std::optional<TimeManagement::LocalDateTime> ConvertStringToDateTime(
      std::string_view text);

  void AfterJsonRead();

  // Keys: CoreLogic/RecurringInGameEvents/RecurringInGameEventsFields.cpp
  static const Json::Fields<RecurringEventsDataContainer>& JsonFields();

 private:
  std::optional<RecurringEventsCommonData> commonData_;
  Defaults::Data::RowList<RecurringEventsDataChallengeConditions> challenges_;
  Defaults::Data::RowList<RecurringEventsDateLimitData> dateLimits_;
  Defaults::Data::RowList<RecurringEventsChallengeLocalizationData> localizationData_;
  Defaults::Data::RowList<RecurringEventsExchangeData> exchangeData_;
};

}  // namespace TW::RH::CoreLogic::RecurringInGameEvents::Data
