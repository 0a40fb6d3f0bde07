/*
 * Runs the ultimate through its phases: a click starts it, Update adds real frame time to
 * elapsed_, and Advance moves on once a phase's time is up. The phase itself refuses a click
 * during a run, whatever state the button is in.
 */
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateButtonController.h"

#include <algorithm>

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers {

namespace {
// Frame times add up to a whole wait within this much.
constexpr double kPhaseTolerance = 1e-6;
}  // namespace

void UltimateButtonController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  ultimateAbility_.Init(provider);
}

Engine::Ui::Button* UltimateButtonController::UltimateButton() const {
  // The raw element pointer is used only while its life token holds. Until Start has found the
  // element the token is empty, which also counts as expired.
  if (buttonLife_.expired()) return nullptr;
  return buttonElement_->Get<Engine::Ui::Button>();
}

void UltimateButtonController::Start() {
  buttonElement_ = ui_ ? ui_->Find(buttonPath_) : nullptr;
  if (buttonElement_ == nullptr) return;
  buttonLife_ = buttonElement_->LifeToken();
  if (Engine::Ui::Button* button = UltimateButton())
    click_ = button->OnClick().Subscribe([this] { OnUltimateButtonClick(); });
}

void UltimateButtonController::OnUltimateButtonClick() {
  if (phase_ != Phase::Ready) return;
  StartUltimate();
}

void UltimateButtonController::StartUltimate() {
  SetButtonEnabled(false);
  if (UltimateCooldown* countdown = ultimateCooldown_.Get())
    countdown->Show(static_cast<float>(ultimateDuration_ + cooldown_));
  phase_ = Phase::Active;
  elapsed_ = 0.0;
  ultimateAbility_.StartAbility();
  // Called at once, so a duration of 0 stops the ability within the same click.
  Advance();
}

void UltimateButtonController::Update() {
  if (phase_ == Phase::Ready) return;
  elapsed_ += GetWorld().GetTime().UnscaledDeltaTime();
  Advance();
}

void UltimateButtonController::Advance() {
  if (phase_ == Phase::Active && elapsed_ + kPhaseTolerance >= ultimateDuration_) {
    // The surplus counts towards the cooldown: 5.2 elapsed of 5 starts it at 0.2. The max keeps a
    // negative duration from adding time.
    elapsed_ -= std::max(ultimateDuration_, 0);
    phase_ = Phase::Cooldown;
    ultimateAbility_.StopAbility();
  }
  // Tested after the first block and not as its else, so one long frame can end both phases: with
  // 5 and 10, 16 elapsed leaves 11 and the button is ready again.
  if (phase_ == Phase::Cooldown && elapsed_ + kPhaseTolerance >= cooldown_) {
    phase_ = Phase::Ready;
    elapsed_ = 0.0;
    SetButtonEnabled(true);
  }
}

void UltimateButtonController::SetButtonEnabled(bool enabled) {
  if (Engine::Ui::Button* button = UltimateButton()) button->SetEnabled(enabled);
}

void UltimateButtonController::OnDestroy() {
  click_ = {};
  if (phase_ == Phase::Active) ultimateAbility_.StopAbility();
  phase_ = Phase::Ready;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers
