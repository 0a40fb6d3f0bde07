// The widget types of this folder that content may name.
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/FeatureComponents.h"
#include "ScenicLogic/Windows/FinishBattle/LootPanel.h"
#include "ScenicLogic/Windows/LootPanelBase.h"
#include "ScenicLogic/Windows/LootView.h"

namespace TW::RH::ScenicLogic {

void RegisterWindowsWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Windows::LootView>();
  registry.Register<Windows::ItemInfoButton>();
  registry.Register<Windows::LootPanelBase>();
  registry.Register<Windows::FinishBattle::LootPanel>();
}

}  // namespace TW::RH::ScenicLogic
