// The field lists of Talents's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Talents/TalentCommonData.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "CoreLogic/Talents/TalentProgression.h"
#include "CoreLogic/Talents/TalentProgressionData.h"

namespace TW::RH::CoreLogic::Talents {

const Json::Fields<TalentState>& TalentState::JsonFields() {
  using namespace Json;
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference.
  static const auto fields =
      MakeFields<TalentState>(Field("ProgressionState", &TalentState::ProgressionState));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Talents

namespace TW::RH::CoreLogic::Talents {

const Json::Fields<TalentCommonData>& TalentCommonData::JsonFields() {
  using namespace Json;
  using D = TalentCommonData;
  // The kind is stored by number here: a type of 3 reads as IronBulwark, so renumbering TalentType
  // would change what existing rows mean. The keys must match the data exactly, including the
  // capital in "required_Level".
  static const auto fields =
      Extend<D>(Common::Data::ParameteredData::JsonFields(), Field("id", &D::ID_),
                Field("type", &D::Type, EnumByNumber<TalentType>()), Field("level", &D::Level),
                Field("required_Level", &D::RequiredLevel), Field("enable", &D::Enable));
  return fields;
}

const Json::Fields<TalentProgressionState>& TalentProgressionState::JsonFields() {
  using namespace Json;
  // Saved levels use the kind's name as key, as in {"Talents": {"Strength": 4}}. Renaming a member
  // of TalentType would therefore break the match with existing saves, while renumbering would
  // not.
  static const auto fields = MakeFields<TalentProgressionState>(Field(
      "Talents", &TalentProgressionState::Talents, MapOf(EnumByName<TalentType>(), Converter<int32_t>{})));
  return fields;
}

const Json::Fields<TalentProgressionData>& TalentProgressionData::JsonFields() {
  using namespace Json;
  using D = TalentProgressionData;
  // Adds the price keys to the entity's own list, which the level id belongs to; the currency is
  // stored by number.
  static const auto fields =
      Extend<D>(Common::Data::Entity::JsonFields(),
                Field("currency_type", &D::CurrencyType, EnumByNumber<Currency::CurrencyType>()),
                Field("currency_cost", &D::CurrencyCost));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Talents
