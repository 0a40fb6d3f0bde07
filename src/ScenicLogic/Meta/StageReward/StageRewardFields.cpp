// The field lists of the StageReward folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/StageReward/StageRewardPanel.h"

namespace TW::RH::ScenicLogic::Meta::StageReward {

const Json::Fields<StageRewardPanel>& StageRewardPanel::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<StageRewardPanel>(
      StageRewardPanel::LootPanelBase::JsonFields(),
      TemplateField("duratioRewardAnimation", &StageRewardPanel::durationRewardAnimation),
      TemplateField("durationRewardAnimation", &StageRewardPanel::durationRewardAnimation));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::StageReward
