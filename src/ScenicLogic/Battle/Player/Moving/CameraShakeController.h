// A short roll shake of the camera's own node when an enemy is hit critically, at most one every half second.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::Player::Moving {

class CameraShakeController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Player.Moving.CameraShakeController";
  // Seconds from the start of a shake during which further shakes are dropped.
  static constexpr double Cooldown = 0.5;
  static constexpr double Duration = 0.2;

  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<CameraShakeController>& JsonFields();

  // Roll angles in degrees, visited in order before turning back.
  std::vector<float> offsets{1.0f, -1.0f, 0.5f, -0.5f};

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void OnDestroy() override;

  void OnBattleShakeCameraEvent(const BattleShakeCameraEvent&);

  [[nodiscard]] bool IsCoolDown() const { return isCoolDown_; }

 private:
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  bool isCoolDown_ = false;
  Engine::Tween::Sequence sequence_;
  TW::RH::Common::Reactive::Disposable disposable_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player::Moving
