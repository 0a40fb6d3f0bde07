// The field lists of Finish's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Battle/UI/Finish/AccountLevelUpView.h"
#include "ScenicLogic/Battle/UI/Finish/FinishBattleView.h"

namespace TW::RH::ScenicLogic::Battle::UI::Finish {

// The list is a function-local static, built on the first call, so the returned reference stays
// valid after the call and later calls cost no rebuilding. The other three lists here work the
// same way.
const Json::Fields<AccountLevelUpView::AppearingElement>& AccountLevelUpView::AppearingElement::JsonFields() {
  using namespace Json;
  // Each string is a JSON key tied to one member. Renaming the member in C++ leaves existing JSON
  // readable as long as the string stays; changing the string does not.
  static const auto fields = MakeFields<AppearingElement>(
      Field("transform", &AppearingElement::transform),
      Field("animDuration", &AppearingElement::animDuration),
      Field("startScale", &AppearingElement::startScale), Field("animDelay", &AppearingElement::animDelay));
  return fields;
}

const Json::Fields<AccountLevelUpView::ShowHideSettings>& AccountLevelUpView::ShowHideSettings::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<ShowHideSettings>(Field("duration", &ShowHideSettings::duration),
                                                          Field("scale", &ShowHideSettings::scale));
  return fields;
}

const Json::Fields<AccountLevelUpView::Settings>& AccountLevelUpView::Settings::JsonFields() {
  using namespace Json;
  // A member added to the struct needs an entry here too, or it has no JSON key.
  static const auto fields = MakeFields<Settings>(
      Field("appearingElements", &Settings::appearingElements),
      Field("titleTextLocalizeKey", &Settings::titleTextLocalizeKey),
      Field("glowPeriod", &Settings::glowPeriod),
      Field("afterWindowAnimDelay", &Settings::afterWindowAnimDelay), Field("minAlpha", &Settings::minAlpha),
      Field("maxAlpha", &Settings::maxAlpha), Field("showHideSettings", &Settings::showHideSettings));
  return fields;
}

const Json::Fields<FinishBattleView::Settings>& FinishBattleView::Settings::JsonFields() {
  using namespace Json;
  // These five keys cover the whole struct, whose defaults stand in the header. FillAmountSpeed is
  // a compile-time constant of the view, so JSON cannot tune it.
  static const auto fields = MakeFields<Settings>(
      Field("glowPeriod", &Settings::glowPeriod), Field("minAlpha", &Settings::minAlpha),
      Field("maxAlpha", &Settings::maxAlpha), Field("fadeDuration", &Settings::fadeDuration),
      Field("hideDuration", &Settings::hideDuration));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Finish
