#include "ScenicLogic/Battle/DamageEffect/PeriodicDamageEffects.h"

#include <fmt/format.h>

#include "Common/EnumNames.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

TW::RH::Common::Reactive::Disposable StartPeriodicTicks(const DamageEffect& effect,
                                                        const Timed::TimedDamageEffect& model,
                                                        std::function<void(float)> tick) {
  const auto timers = effect.Timers();
  if (!timers) return {};
  // A tick's hit may kill the carrier, and the death lets go of the effect: the tick holds its effect
  // through the call, and one that outlived its effect does nothing.
  const std::weak_ptr<const DamageEffect> owner = effect.weak_from_this();
  const float frequency = model.Frequency();
  if (frequency > 0.0f) {
    return timers->Every(frequency, Engine::Tasks::TimeKind::Game, [owner, &model, tick = std::move(tick)] {
      const auto held = owner.lock();
      if (held && !held->IsFinished()) tick(model.Frequency());
    });
  }
  // An interval of no length would tick without end: one tick a frame, counting the frame.
  Characters::CharacterController* carrier = effect.CharacterController();
  Engine::World* world = carrier != nullptr ? &carrier->GetWorld() : nullptr;
  if (world != nullptr && world->GetLog() != nullptr) {
    world->GetLog()->Error(fmt::format("Active effect {} ({}) has frequency {}: it ticks once a frame",
                                       model.Id(), TW::RH::Common::EnumToString(model.Kind()), frequency));
  }
  const Engine::Handle<Characters::CharacterController> holder(carrier);
  return timers->EveryUpdate([owner, holder, tick = std::move(tick)] {
    const auto held = owner.lock();
    if (!held || held->IsFinished()) return;
    Characters::CharacterController* alive = holder.Get();
    tick(alive != nullptr ? alive->GetWorld().GetTime().DeltaTime() : 0.0f);
  });
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
