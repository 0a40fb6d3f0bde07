#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AchievementsButtonController.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelButton.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

void AchievementsButtonController::OnAttached() {
  if (const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider())
    eventManager_ = provider->GetService<CoreLogic::Events::EventManager>();
  if (auto* button = Owner().Get<Engine::Ui::Button>()) click_ = button->OnClick().Subscribe([this] { OnClick(); });
}

void AchievementsButtonController::OnClick() {
  if (!eventManager_) return;
  if (const auto* cell = Owner().Get<Meta::ScrollPanel::ScrollPanelButton>();
      cell != nullptr && (!cell->MayInteractWithUser() || cell->Locked()))
    return;
  eventManager_->PushEvent(BattleShowWindowEvent(std::make_shared<Types::AchievementsWindowData>(), true));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
