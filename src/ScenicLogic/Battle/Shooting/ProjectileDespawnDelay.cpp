/*
 * Each enabling clears the flag and starts one game-time wait, whose end sets the flag before
 * raising the signal, so listeners already see it set.
 */
#include "ScenicLogic/Battle/Shooting/ProjectileDespawnDelay.h"

#include "Engine/Timers/TimerService.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

void ProjectileDespawnDelay::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void ProjectileDespawnDelay::OnEnable() {
  isEndOfLifetime_ = false;
  // Without the timer service no wait starts and the flag stays false.
  if (!timers_) return;
  timer_ = timers_->After(time_, Engine::Tasks::TimeKind::Game, [this] {
    isEndOfLifetime_ = true;
    OnTimeOut.Emit();
  });
}

void ProjectileDespawnDelay::OnDisable() {
  timer_.Dispose();
}

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
