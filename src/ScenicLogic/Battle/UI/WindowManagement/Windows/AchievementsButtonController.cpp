/*
 * Turns a press of the element's button into a window event on the bus. Attaching first injects
 * the bus and then subscribes to the button; each press checks the bus and the cell again before
 * it pushes.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AchievementsButtonController.h"

#include "Common/Events/EventManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelButton.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

void AchievementsButtonController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void AchievementsButtonController::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
  // An element without a Button is accepted: click_ then stays unset.
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnClick(); });
}

void AchievementsButtonController::OnClick() {
  if (!eventManager_) return;
  // A button outside the bar has no cell and passes; on a cell, being locked or closed to the user
  // drops the press.
  if (const auto* cell = Owner().Get<Meta::ScrollPanel::ScrollPanelButton>();
      cell != nullptr && (!cell->MayInteractWithUser() || cell->Locked()))
    return;
  eventManager_->PushEvent(BattleShowWindowEvent(std::make_shared<Types::AchievementsWindowData>(), true));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
