/*
 * Opens the pause window from a HUD click or the back key. Both lead to SwitchPauseState, which
 * takes a pause hold and pushes the show event; OnWindowHidden gives the hold back when that
 * window closes, and OnDestroy does so if the scene goes first.
 */
#include "ScenicLogic/Battle/UI/Pause/PauseButton.h"

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/Ui/Button.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/BattleUIController.h"

namespace TW::RH::ScenicLogic::Battle::UI::Pause {

void PauseButton::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  manager_ = provider.GetService<CoreLogic::TimeManagement::PauseManager>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
}

void PauseButton::Start() {
  if (eventManager_) eventManager_->SubscribeTo<&PauseButton::OnWindowHidden>(this);
  if (ui_) back_ = ui_->Events().OnBack().Subscribe([this] { SwitchPauseState(); });
  // A missing link in this chain leaves the click unbound but does not affect the back key.
  const auto* battleUi = GetComponent<BattleUIController>();
  Engine::Ui::Element* hud = battleUi != nullptr ? battleUi->Hud() : nullptr;
  Engine::Ui::Element* element = hud != nullptr ? hud->Find(buttonPath_) : nullptr;
  if (auto* button = element != nullptr ? element->Get<Engine::Ui::Button>() : nullptr)
    click_ = button->OnClick().Subscribe([this] { SwitchPauseState(); });
}

void PauseButton::OnDestroy() {
  if (eventManager_) eventManager_->UnSubscribeFrom<&PauseButton::OnWindowHidden>(this);
  click_ = {};
  back_ = {};
  hold_.reset();
}

void PauseButton::SwitchPauseState() {
  if (!manager_ || !eventManager_ || manager_->IsPaused()) return;
  // Taken before the event is pushed, so IsPaused already blocks a second press.
  hold_ = manager_->HoldPause();
  eventManager_->PushEvent(BattleShowWindowEvent(std::make_shared<Types::PauseWindowData>(), true));
}

void PauseButton::OnWindowHidden(const BattleHiddenActiveWindowEvent& event) {
  // The event names the type of window that closed; another window's closing must not end the
  // pause.
  if (event.windowDataType == std::type_index(typeid(Types::PauseWindowData))) hold_.reset();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Pause
