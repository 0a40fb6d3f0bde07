// The field lists of LinearQuests's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/LinearQuests/Data/LinearQuestData.h"
#include "CoreLogic/LinearQuests/State/LinearQuestsState.h"

namespace TW::RH::CoreLogic::LinearQuests::State {

// The two keys are the saved place in the line, so changing either string cuts old saves off from
// that value, while a member can be renamed freely.
const Json::Fields<LinearQuestsState>& LinearQuestsState::JsonFields() {
  using namespace Json;
  using S = LinearQuestsState;
  // A function-local static: built on the first call and kept, which keeps the returned reference
  // valid.
  static const auto fields = MakeFields<S>(Field("CurrentQuestIndex", &S::CurrentQuestIndex),
                                           Field("CurrentQuestProgress", &S::CurrentQuestProgress));
  return fields;
}

}  // namespace TW::RH::CoreLogic::LinearQuests::State

namespace TW::RH::CoreLogic::LinearQuests::Data {

const Json::Fields<LinearQuestData>& LinearQuestData::JsonFields() {
  using namespace Json;
  using D = LinearQuestData;
  // CurrencyType is given an explicit converter, EnumByNumber, while GameStatistic goes through
  // Field without one; swapping either changes what the JSON must hold for that key.
  static const auto fields =
      MakeFields<D>(Field("GameStatistic", &D::GameStatistic), Field("Parameter", &D::Parameter),
                    Field("Requirement", &D::Requirement), Field("DescriptionKey", &D::DescriptionKey),
                    Field("IconKey", &D::IconKey),
                    Field("CurrencyType", &D::CurrencyType, EnumByNumber<Currency::CurrencyType>()),
                    Field("CurrencyReward", &D::CurrencyReward), Field("IsPermanent", &D::IsPermanent),
                    Field("IsShowingProgress", &D::IsShowingProgress));
  return fields;
}

}  // namespace TW::RH::CoreLogic::LinearQuests::Data
