// Puts the hero on the stage: at a first start with the entrance (he drops from above the start marker
// while the battle camera zooms out, the drop effect plays where he lands, then his input and health bar
// come back and, when an extra level-up waits, the start-of-run ability choice opens 0.5 s later), and
// otherwise plainly at the respawn marker. Either way the camera then follows him.
//
// Each spawn is one use: a new first start disposes the previous entrance's mover and camera zoom, and a
// new spawn drops the ability choice the previous entrance had scheduled.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Object.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Timers/TimerService.h"
#include "ScenicLogic/Battle/Levels/Mover.h"
#include "ScenicLogic/Battle/Levels/StageMarkers.h"
#include "ScenicLogic/Common/CameraUtils/CameraSizer.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::Player {
class PlayerController;
}

namespace TW::RH::ScenicLogic::Battle::Levels {

class PlayerSpawner final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Levels.PlayerSpawner";
  // Seconds from the landing to the start-of-run ability choice.
  static constexpr double DelayToLevelUpWindow = 0.5;
  // The depth of a grid row: the start marker's z is stretched by it.
  static constexpr float kRowDepth = 1.2f;

  // Keys: ScenicLogic/Battle/Levels/LevelsFields.cpp
  static const Json::Fields<PlayerSpawner>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Keeps the hero. `canGenerateAdditional` tells whether an extra level-up offer waits (may be empty:
  // none ever does).
  void Initialize(Player::PlayerController& playerController, std::function<bool()> canGenerateAdditional);
  // With `isFirstStart` the hero makes his entrance, running in to the start marker (the respawn marker on
  // a stage without one); else he is put on the respawn marker. Logs an error and leaves him where he
  // is when the marker is missing.
  void SpawnPlayer(bool isFirstStart);
  // The stage is loaded: the hero hears of it.
  void OnStageLoaded();

  [[nodiscard]] float TotalTime() const { return totalTime_; }
  [[nodiscard]] const Vector3& Offset() const { return offset_; }
  [[nodiscard]] Mover* CurrentMover() const { return mover_.get(); }

  void OnDestroy() override;

 private:
  void FindMarkers();
  void PlaySpawnEffect();

  float totalTime_ = 1.5f;
  float cameraTime_ = 0.75f;
  Engine::Handle<Engine::Rendering::SceneCamera> mainCamera_;
  float cameraSizePercents_ = 0.7f;
  Vector3 offset_{0.0f, 10.0f, 0.0f};
  Vector3 offsetGate_{0.0f, 0.0f, -4.0f};
  Engine::Handle<Engine::Particles::ParticleSystem> dropFx_;

  std::unique_ptr<Mover> mover_;
  std::unique_ptr<Common::CameraUtils::CameraSizer> cameraSizer_;
  Engine::Handle<Player::PlayerController> playerController_;
  std::function<bool()> canGenerateAdditional_;
  Engine::Handle<PlayerStartPoint> startPoint_;
  Engine::Handle<PlayerRespawnPoint> respawnPoint_;
  TW::RH::Common::Reactive::Disposable levelUpWindowDelay_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Levels
