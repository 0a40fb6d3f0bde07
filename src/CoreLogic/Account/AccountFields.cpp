// The field lists of Account's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Account/AccountManager.h"
#include "CoreLogic/Account/AccountProgression.h"
#include "CoreLogic/Account/AccountProgressionData.h"

namespace TW::RH::CoreLogic::Account {

const Json::Fields<AccountState>& AccountState::JsonFields() {
  using namespace Json;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const auto fields =
      MakeFields<AccountState>(Field("ProgressionState", &AccountState::ProgressionState),
                               Field("ProgressValue", &AccountState::ProgressValue));
  return fields;
}

const Json::Fields<AccountProgressionState>& AccountProgressionState::JsonFields() {
  using namespace Json;
  // The quoted text is the key, so renaming the member leaves the JSON alone, while changing the
  // text stops existing data from matching.
  static const auto fields =
      MakeFields<AccountProgressionState>(Field("experience", &AccountProgressionState::experience));
  return fields;
}

const Json::Fields<AccountProgressionData>& AccountProgressionData::JsonFields() {
  using namespace Json;
  using D = AccountProgressionData;
  // Puts the inherited Entity fields together with these two, whose keys differ in spelling from
  // their members.
  static const auto fields =
      Extend<D>(Common::Data::Entity::JsonFields(), Field("experience", &D::Experience),
                Field("hard_currency_reward", &D::HardCurrencyReward));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Account
