// The hero's short invulnerability after a hit: every damage report (a dodge included) turns the rules
// side's damage cooldown on for `duration` seconds of game time.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "CoreLogic/Characters/ICharacter.h"
#include "Engine/Timers/TimerService.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::Player {

class DamageCooldownController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Player.DamageCooldownController";

  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<DamageCooldownController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Follows the damage reports of `character`'s health.
  void Init(std::shared_ptr<CoreLogic::Characters::ICharacter> character);
  // Stops following; a running cooldown ends with its timer.
  void UnSubscribe();

  [[nodiscard]] float Duration() const { return duration_; }
  [[nodiscard]] bool IsCounting() const { return durationSub_.IsActive(); }

  void OnDestroy() override { UnSubscribe(); }

 private:
  void Damaged();

  float duration_ = 0.75f;
  std::shared_ptr<CoreLogic::Characters::ICharacter> targetCharacter_;
  Connection damaged_;
  TW::RH::Common::Reactive::Disposable durationSub_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player
