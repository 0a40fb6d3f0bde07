#include "ScenicLogic/Battle/Player/DamageCooldownController.h"

#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"

namespace TW::RH::ScenicLogic::Battle::Player {

void DamageCooldownController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void DamageCooldownController::Init(std::shared_ptr<CoreLogic::Characters::ICharacter> character) {
  targetCharacter_ = std::move(character);
  if (!targetCharacter_ || !targetCharacter_->BaseHealthCharacteristic()) return;
  damaged_ = targetCharacter_->BaseHealthCharacteristic()->DamageReceived().Connect(
      [this](float, float, CoreLogic::BattleLogic::HitType, const CoreLogic::BattleLogic::HitInfo&) {
        Damaged();
      });
}

void DamageCooldownController::Damaged() {
  auto health = targetCharacter_->BaseHealthCharacteristic();
  health->SetIsDamageCooldown(true);
  // The first timer ends the cooldown: a report while it runs would only start a timer that the first
  // one stops when it fires, so the running one is kept.
  if (durationSub_.IsActive() || !timers_) return;
  durationSub_ = timers_->After(duration_, Engine::Tasks::TimeKind::Game, [this] {
    if (targetCharacter_ && targetCharacter_->BaseHealthCharacteristic())
      targetCharacter_->BaseHealthCharacteristic()->SetIsDamageCooldown(false);
    durationSub_.Dispose();
  });
}

void DamageCooldownController::UnSubscribe() {
  damaged_.Disconnect();
  // Only the timer ends a cooldown: stopping it with the flag still set would leave the hero
  // invulnerable for the rest of the session (his health outlives this view).
  if (durationSub_.IsActive() && targetCharacter_ && targetCharacter_->BaseHealthCharacteristic())
    targetCharacter_->BaseHealthCharacteristic()->SetIsDamageCooldown(false);
  durationSub_.Dispose();
}

}  // namespace TW::RH::ScenicLogic::Battle::Player
