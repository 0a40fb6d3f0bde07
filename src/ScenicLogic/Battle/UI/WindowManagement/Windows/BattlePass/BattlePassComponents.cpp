/*
 * Enters the window and its reward panel in two separate registries; the bundle pop-up later
 * fetches the panel by type from its element and shows no rewards if it is absent.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassComponents.h"

#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassWindow.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass {

void RegisterBattlePassWindows(Engine::ComponentRegistry& registry) {
  registry.Register<BattlePassWindow>();
}

void RegisterBattlePassWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<BattlePassRewardPanel>();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass
