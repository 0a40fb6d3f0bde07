#include "ScenicLogic/Meta/Talents/TalentsComponents.h"

#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Meta/Talents/TalentSlotView.h"
#include "ScenicLogic/Meta/Talents/TalentUpgradeAnimation.h"
#include "ScenicLogic/Meta/Talents/TalentsUpgradePanel.h"
#include "ScenicLogic/Meta/Talents/TalentsUpgradeView.h"
#include "ScenicLogic/Meta/Talents/TalentsView.h"

namespace TW::RH::ScenicLogic::Meta::Talents {

void RegisterTalentsWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<TalentsView>();
  registry.Register<TalentSlotView>();
  registry.Register<TalentsUpgradePanel>();
  registry.Register<TalentUpgradeButton>();
  registry.Register<TalentUpgradeAnimation>();
  registry.Register<TalentsUpgradeView>();
}

}  // namespace TW::RH::ScenicLogic::Meta::Talents
