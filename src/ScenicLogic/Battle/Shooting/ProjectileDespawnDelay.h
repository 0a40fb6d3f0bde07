// `ProjectileDespawnDelay`: keeps an ended projectile visible where it stopped until `time` seconds of
// game time after the object was last shown, then raises `OnTimeOut` (the projectile goes back to its
// pool). The wait belongs to the current showing: hiding the object cancels it.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine::Timers {
class TimerService;
}

namespace TW::RH::ScenicLogic::Battle::Shooting {

class ProjectileDespawnDelay final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Shooting.ProjectileDespawnDelay";
  // Keys: ScenicLogic/Battle/Shooting/ShootingFields.cpp
  static const Json::Fields<ProjectileDespawnDelay>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnEnable() override;
  void OnDisable() override;

  [[nodiscard]] float Time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  // The wait of the current showing ran out.
  [[nodiscard]] bool IsEndOfLifetime() const { return isEndOfLifetime_; }

  Signal<> OnTimeOut;

 private:
  float time_ = 0.0f;
  bool isEndOfLifetime_ = false;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  TW::RH::Common::Reactive::Disposable timer_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
