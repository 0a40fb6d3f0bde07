// A test of enemy deaths: a spawner puts a test mob on each spawn point; a mob dies when something enters
// its trigger, leaves one of three loot effects (a seeded draw) and goes half a second later; once no mob
// is left, every effect flies to the player, who clears them after 2 s.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Animation/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/ContactReceiver.h"
#include "Engine/SceneLoader.h"
#include "Engine/Timers/TimerService.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine::Animation {
class AnimationSetLibrary;
}

namespace TW::RH {

class TestDieSpawn;

// An effect that the player picks up: on entering a trigger of an object on the "Player" layer, with
// `isEndDie` set, it stops and goes. It logs "collision" on every trigger entered and "collision1" on every
// collision.
class DestroyPS final : public Engine::Component, public Engine::Physics::IContactReceiver {
 public:
  static constexpr std::string_view kFullTypeName = "DestroyPS";
  // Keys: Demo/DemoFields.cpp
  static const TW::RH::Common::Json::Fields<DestroyPS>& JsonFields();

  void OnTriggerEnter(Engine::Physics::Collider& other) override;
  void OnCollisionEnter(const Engine::Physics::Collision& collision) override;

  bool isEndDie = false;
};

// The test mob: the first trigger entered kills it (once).
class MobAnimateStateManager final : public ScenicLogic::Injection::InjectableSceneBehaviour,
                                     public Engine::Physics::IContactReceiver {
 public:
  static constexpr std::string_view kFullTypeName = "MobAnimateStateManager";
  static constexpr std::string_view kDieState = "Die";
  static constexpr double kRemoveSeconds = 0.5;

  // Keys: Demo/DemoFields.cpp
  static const TW::RH::Common::Json::Fields<MobAnimateStateManager>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void OnTriggerEnter(Engine::Physics::Collider& other) override;
  void OnDestroy() override;

  [[nodiscard]] bool IsDied() const { return isDied; }

  bool isDied = false;
  int32_t PSCount = 10;
  Engine::Handle<TestDieSpawn> tds;

 private:
  // The loot effect, its handing to the spawner, and the mob's removal.
  void Die();

  // The animator's set: the engine's animator carries none of its own.
  std::string animationSet_;
  Engine::Handle<Engine::Animation::Animator> anim_;
  std::shared_ptr<Engine::Animation::AnimationSetLibrary> library_;
  std::shared_ptr<Engine::SceneLoader> loader_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  Common::Reactive::Disposable dying_;
  Common::Reactive::Disposable removal_;
};

class TestDieSpawn final : public ScenicLogic::Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TestDieSpawn";
  static constexpr double kEndLevelClearSeconds = 2.0;

  // Keys: Demo/DemoFields.cpp
  static const TW::RH::Common::Json::Fields<TestDieSpawn>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void LateUpdate() override;
  void OnDestroy() override;

  // A mob named "mob<i>" under each spawn point i, at its origin.
  void SpawnMob();
  // With `start` the effect pauses after a quarter of its particles' lifetime.
  void PlayPS(Engine::Particles::ParticleSystem& effect, bool start);
  void PausePlayPS(Engine::Particles::ParticleSystem& effect) { effect.Pause(); }

  Engine::Handle<Engine::GameObject> PlayerPref;
  // The test mob's template path.
  std::string MobTemplate;
  std::vector<Engine::Handle<Engine::GameObject>> SpawnPoints;
  std::vector<Engine::Handle<Engine::Particles::ParticleSystem>> DiedPS;
  std::vector<Engine::Handle<Engine::GameObject>> MobList;

  [[nodiscard]] Engine::SceneLoader* Loader() const { return loader_.get(); }
  [[nodiscard]] Engine::Timers::TimerService* Timers() const { return timers_.get(); }

 private:
  // Every effect to the player, played once more, and emptied 2 s later.
  void PlayEndLevel();

  std::shared_ptr<Engine::SceneLoader> loader_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  Common::Reactive::CompositeDisposable pauses_;
  Common::Reactive::Disposable endLevel_;
};

}  // namespace TW::RH
