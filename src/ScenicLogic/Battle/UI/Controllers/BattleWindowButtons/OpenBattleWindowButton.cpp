#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/OpenBattleWindowButton.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons {

void OpenBattleWindowButton::ShowWindow(const std::shared_ptr<Types::IWindowData>& data) {
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto bus = provider ? provider->GetService<CoreLogic::Events::EventManager>() : nullptr;
  if (bus && data) bus->PushEvent(BattleShowWindowEvent(data, true));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons
