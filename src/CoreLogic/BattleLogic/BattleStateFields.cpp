// The field lists of the battle session's saved state (the battle manager's systems) and its rewards: the
// keys their JSON reads and writes use, in order. Apart from BattleLogicFields.cpp, so neither compiles for
// long.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/BattleRewardsData.h"

namespace TW::RH::CoreLogic::BattleLogic {

// Each function here pairs JSON keys with member pointers in a table for one record type. The
// table is a function-local static, so it is built on the first call, once even if several threads
// arrive together, and later calls return a reference to the same object. Records that share the
// ability-offer fields take them from one common table, and the session record at the end refers
// to the other records as members. A member reaches the JSON through its entry here, so one added
// to a struct without an entry is not carried by the table.
const Json::Fields<BattleInventoryState>& BattleInventoryState::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<BattleInventoryState>(Field("Equipment", &BattleInventoryState::Equipment),
                                       Field("Materials", &BattleInventoryState::Materials));
  return fields;
}

const Json::Fields<AbilitySystemState>& AbilitySystemState::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<AbilitySystemState>(
      Field("AppliedAbilities", &AbilitySystemState::AppliedAbilities),
      Field("AppliedDefaultAbilities", &AbilitySystemState::AppliedDefaultAbilities));
  return fields;
}

// The common part of the angel, demon, engineer and level-up records: an entry added or renamed
// here changes the JSON of those four together.
const Json::Fields<ApplyAbilitySystemState>& ApplyAbilitySystemState::JsonFields() {
  using namespace Json;
  using S = ApplyAbilitySystemState;
  static const auto fields = MakeFields<S>(Field("LastGeneratedAbilities", &S::LastGeneratedAbilities),
                                           Field("IsApplied", &S::IsApplied), Field("Stage", &S::Stage));
  return fields;
}

const Json::Fields<AngelSystemState>& AngelSystemState::JsonFields() {
  using namespace Json;
  // Calling the base function, rather than reading a shared global, guarantees that the base table
  // is complete before this one is built from it, whichever is requested first.
  static const auto fields = Extend<AngelSystemState>(ApplyAbilitySystemState::JsonFields());
  return fields;
}

const Json::Fields<DemonSystemState>& DemonSystemState::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<DemonSystemState>(ApplyAbilitySystemState::JsonFields());
  return fields;
}

const Json::Fields<EngineerSystemState>& EngineerSystemState::JsonFields() {
  using namespace Json;
  // Four keys in total: the three common ones and IsOffered.
  static const auto fields = Extend<EngineerSystemState>(ApplyAbilitySystemState::JsonFields(),
                                                         Field("IsOffered", &EngineerSystemState::IsOffered));
  return fields;
}

const Json::Fields<LevelUpSystemState>& LevelUpSystemState::JsonFields() {
  using namespace Json;
  using S = LevelUpSystemState;
  static const auto fields = Extend<S>(ApplyAbilitySystemState::JsonFields(),
                                       Field("AdditionalLevelUpCount", &S::AdditionalLevelUpCount),
                                       Field("LastTakenLevel", &S::LastTakenLevel));
  return fields;
}

// Listed in full instead of extending the common table, because the flag's key here is "IsAplied"
// with one p, against "IsApplied" there. A change to the common table therefore does not reach
// this record.
const Json::Fields<LuckyWheelSystemState>& LuckyWheelSystemState::JsonFields() {
  using namespace Json;
  using S = LuckyWheelSystemState;
  static const auto fields = MakeFields<S>(Field("LastGeneratedAbilities", &S::LastGeneratedAbilities),
                                           Field("WinIndex", &S::WinIndex), Field("IsAplied", &S::IsAplied),
                                           Field("Stage", &S::Stage));
  return fields;
}

const Json::Fields<NpcControllSystemState>& NpcControllSystemState::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<NpcControllSystemState>(Field("NpcType", &NpcControllSystemState::NpcType));
  return fields;
}

const Json::Fields<BattleManagerState>& BattleManagerState::JsonFields() {
  using namespace Json;
  using S = BattleManagerState;
  // Renaming a C++ member leaves existing saves readable as long as the quoted key stays the same;
  // changing the key cuts the member off from values already saved under the old one.
  static const auto fields = MakeFields<S>(
      Field("BattleSeed", &S::BattleSeed), Field("ProgressionState", &S::ProgressionState),
      Field("RewardIsAppled", &S::RewardIsAppled), Field("ResourceRate", &S::ResourceRate),
      Field("ChapterId", &S::ChapterId), Field("TriedReviveOnce", &S::TriedReviveOnce),
      Field("HasSavedSession", &S::HasSavedSession), Field("CurrencyState", &S::CurrencyState),
      Field("InventoryState", &S::InventoryState), Field("PlayerState", &S::PlayerState),
      Field("AbilityState", &S::AbilityState), Field("LevelUpState", &S::LevelUpState),
      Field("AngelState", &S::AngelState), Field("DemonState", &S::DemonState),
      Field("LuckyWheelState", &S::LuckyWheelState), Field("NpcControllState", &S::NpcControllState),
      Field("EngineerSystemState", &S::EngineerSystemState));
  return fields;
}

const Json::Fields<BattleRewardsData>& BattleRewardsData::JsonFields() {
  using namespace Json;
  // This key starts with a lower-case letter, unlike those of the session records; JSON names are
  // case-sensitive, so the difference matters.
  static const auto fields =
      MakeFields<BattleRewardsData>(Field("abilityForAdvChance", &BattleRewardsData::AbilityForAdvChance));
  return fields;
}

}  // namespace TW::RH::CoreLogic::BattleLogic
