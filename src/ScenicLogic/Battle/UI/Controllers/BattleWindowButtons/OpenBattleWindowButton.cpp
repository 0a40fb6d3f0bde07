/*
 * Turns a button's window data into a show-window event on the bus. The bus is taken by injection
 * when the widget is attached, so a tap before that raises nothing.
 */
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/OpenBattleWindowButton.h"

#include "Common/Events/EventManager.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons {

void OpenBattleWindowButton::ShowWindow(CoreLogic::Events::EventManager* bus,
                                        const std::shared_ptr<Types::IWindowData>& data) {
  // The true argument asks for the active window to be closed first. Missing data also raises
  // nothing.
  if (bus != nullptr && data) bus->PushEvent(BattleShowWindowEvent(data, true));
}

void OpenBattleWindowButton::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void OpenBattleWindowButton::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons
