// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Meta/Talents/TalentSlotView.h"
#include "ScenicLogic/Meta/Talents/TalentUpgradeAnimation.h"
#include "ScenicLogic/Meta/Talents/TalentsUpgradePanel.h"
#include "ScenicLogic/Meta/Talents/TalentsUpgradeView.h"
#include "ScenicLogic/Meta/Talents/TalentsView.h"

namespace TW::RH::ScenicLogic {

// Register gets no name here, only the type. TalentUpgradeButton is declared in the panel's header
// but needs a line of its own: the panel looks it up by path on an element, so a template has to
// be able to name it.
void RegisterTalentsWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Meta::Talents::TalentsView>();
  registry.Register<Meta::Talents::TalentSlotView>();
  registry.Register<Meta::Talents::TalentsUpgradePanel>();
  registry.Register<Meta::Talents::TalentUpgradeButton>();
  registry.Register<Meta::Talents::TalentUpgradeAnimation>();
  registry.Register<Meta::Talents::TalentsUpgradeView>();
}

}  // namespace TW::RH::ScenicLogic
