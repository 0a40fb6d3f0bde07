// A battle scene reduced to what spawning touches: spawn points built from scene documents, a spawn
// manager over pooled stand-in enemies, a hero position, a camera looking down on the origin, a locked
// game clock that moves with the frames, a hero's level track the test moves, and a recorder of the spawn
// effects.
#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Scene.h"
#include "Engine/SceneLoader.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesEvents.h"
#include "ScenicLogic/Battle/EnvironmentEffect/IEnvironmentEffectMetaController.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnPoint.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnStateManager.h"
#include "ScenicLogic/SpawnSystem/IEnemySpawnRegistry.h"
#include "ScenicLogic/TamberWorks/EnemySpawnManager.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests {

using ScenicLogic::SpawnSystem::EnemySpawnPoint;
using ScenicLogic::SpawnSystem::ISpawnableEnemy;
using TW::RH::Common::Vector3;

constexpr int64_t kSpawnStart = 1767225600000;  // 2026-01-01 00:00 UTC

// A pooled enemy view: it stands where it was placed, dies when told, and goes back to its pool.
class FakeEnemy final : public Engine::Component, public ISpawnableEnemy {
 public:
  static constexpr std::string_view kFullTypeName = "Tests.FakeEnemy";

  [[nodiscard]] Vector3 SpawnPosition() const override { return GetTransform().Position(); }
  [[nodiscard]] bool IsBoss() const override { return boss; }
  [[nodiscard]] TW::RH::Common::Signal<>& SpawnDied() override { return died; }
  [[nodiscard]] TW::RH::Common::Signal<>& SpawnDisabled() override { return disabled; }
  // Skips children whose object has been destroyed or is inactive, so the list may still hold dead
  // ones without their counting as near the hero.
  [[nodiscard]] std::vector<ISpawnableEnemy*> LiveDividedEnemies() const override {
    std::vector<ISpawnableEnemy*> live;
    for (const auto& child : children)
      if (FakeEnemy* c = child.Get(); c && c->GetGameObject().ActiveSelf()) live.push_back(c);
    return live;
  }
  void ClearDividedEnemies() override { children.clear(); }
  // The signal goes out while the view is still active, and only then does the view become
  // inactive, which is what lets the pool hand it out again. The count runs on over the view's
  // later lives.
  void DisableAndReturnToPool() override {
    ++disables;
    disabled.Emit();
    GetGameObject().SetActive(false);
  }
  void ProcessDie() override { Kill(); }

  // Raises only the death signal and leaves `disables` alone, so a test can tell a death from a
  // removal. The view goes inactive afterwards and is free for reuse.
  void Kill() {
    died.Emit();
    GetGameObject().SetActive(false);
  }
  void MoveTo(Vector3 position) { GetTransform().SetPosition(position); }

  std::string kind;
  bool boss = false;
  int disables = 0;
  std::vector<Engine::Handle<FakeEnemy>> children;
  TW::RH::Common::Signal<> died;
  TW::RH::Common::Signal<> disabled;
};

// The enemy pool: reuses inactive views, takes `latencyFrames` frames to hand one out, and fails the
// kind "unknown" after taking a view (which it puts back first, as the real source does).
class FakeViews final : public TamberWorks::IEnemyViewSource {
 public:
  FakeViews(Engine::World& world, Engine::Tasks::TaskScheduler& scheduler, const Engine::Time& time)
      : world_(world), scheduler_(scheduler), time_(time) {}

  // `id` is a reference used after the awaits, so the caller's string must live until the task
  // ends. No await stands between choosing a view and activating it, so two takes in flight cannot
  // end up with the same one.
  Engine::Tasks::Task<ISpawnableEnemy*> TakeAsync(const std::string& id, Vector3 position,
                                                  float multiplier) override {
    // Noted before the wait, so `takes` tells when a spawn began and `ready` how many views were
    // delivered. A failed creation counts only in `takes`.
    takes.push_back({id, time_.FrameCount(), multiplier});
    // The limit is read again after every frame, so a test that lowers `latencyFrames` also cuts
    // short the takes already waiting: from 120 down to 3, a take at its 90th frame ends on the
    // next.
    for (int i = 0; i < latencyFrames; ++i) co_await scheduler_.NextFrame();
    FakeEnemy* view = nullptr;
    // The scan does not stop at the first match, so the last inactive view in the pool is the one
    // reused.
    for (const auto& pooled : pool)
      if (FakeEnemy* candidate = pooled.Get(); candidate && !candidate->GetGameObject().ActiveSelf())
        view = candidate;
    if (view == nullptr) {
      view = &world_.CreateGameObject("Enemy").AddComponent<FakeEnemy>();
      pool.emplace_back(*view);
    }
    view->kind = id;
    // Set anew on each take, so a view that was "boss_golem" is no boss when it comes back as
    // "slime".
    view->boss = id.starts_with("boss");
    // Placed before it is activated, so it is never active at the spot of its former life.
    view->MoveTo(position);
    if (id == "unknown") throw std::runtime_error("Can't find Enemy unknown");
    view->GetGameObject().SetActive(true);
    ++ready;
    co_return view;
  }
  void ClearCache() override { ++cacheClears; }

  struct Take {
    std::string id;
    int64_t frame;
    float multiplier;
  };
  std::vector<Take> takes;
  std::vector<Engine::Handle<FakeEnemy>> pool;
  int latencyFrames = 0;
  int ready = 0;
  int cacheClears = 0;

 private:
  Engine::World& world_;
  Engine::Tasks::TaskScheduler& scheduler_;
  const Engine::Time& time_;
};

// The hero's level on a track of `maxLevel` levels, set by the test.
class HeroLevelTrack final : public CoreLogic::BattleLogic::IBattleProgression {
 public:
  [[nodiscard]] int32_t ProgressionLevel() const override { return level; }
  [[nodiscard]] int32_t ProgressionMaxLevel() const override { return maxLevel; }
  [[nodiscard]] TW::RH::Common::Signal<int32_t>& LevelUp() override { return levelUp; }
  // A plain field: changing it does not raise `levelUp`, which the test has to emit itself.
  int32_t level = 1;
  int32_t maxLevel = 10;
  TW::RH::Common::Signal<int32_t> levelUp;
};

// Records the name and place of each particle effect and finishes at once. The two environment
// effects do nothing.
class FakeEffects final : public ScenicLogic::Battle::EnvironmentEffect::IEnvironmentEffectMetaController {
 public:
  Engine::Tasks::Task<> SpawnParticleAsync(const std::string& effectName, const Vector3& spawnPosition,
                                           const TW::RH::Common::Quaternion&, float, bool) override {
    played.emplace_back(effectName, spawnPosition);
    co_return;
  }
  void SpawnEnvironmentEffect(const std::string&,
                              std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier>,
                              const Vector3&, const std::string&, float) override {}
  void SpawnShootingEnvironmentEffect(const std::string&,
                                      std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier>,
                                      ScenicLogic::Battle::Characters::ICharacterController*,
                                      const Vector3&) override {}

  std::vector<std::pair<std::string, Vector3>> played;
};

// Runs the spawn cycle every frame with the hero's position, as the enemies manager does.
class FakeEnemiesOwner final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "Tests.FakeEnemiesOwner";
  void Update() override {
    // The owner is created before the first manager, so the pointer can be null.
    if (manager) manager->Update(hero);
  }
  TamberWorks::EnemySpawnManager* manager = nullptr;
  Vector3 hero{0.0f};
};

class SpawnBed final : public ScenicLogic::SpawnSystem::IEnemySpawnRegistry {
 public:
  // `saved`: the save texts of an earlier run of the game, read as this start's files.
  explicit SpawnBed(std::map<std::string, std::string> saved = {}) {
    scene.components->Register<FakeEnemy>();
    scene.components->Register<FakeEnemiesOwner>();
    clock->LockTime(kSpawnStart);
    // The earlier texts must be in the store before StartState(), because the state manager is set
    // up over them there.
    scene.saves->written = std::move(saved);
    StartState();
    scene.services.AddInstance(state);
    scene.services.AddInstance<CoreLogic::BattleLogic::IBattleProgression>(track);
    localization = scene.AddLocalization();
    scene.Install();
    log.SetCapturesStack(Engine::LogType::Error, false);
    log.SetCapturesStack(Engine::LogType::Exception, false);
    scene.world.SetLog(&log);
    logConnection =
        log.MessageLogged.Connect([this](const Engine::LogMessage& m) { logged.push_back(m.text); });
    loader = std::make_unique<Engine::SceneLoader>(scene.world, *scene.components, *scene.resources);

    auto& cameraObject = scene.world.CreateGameObject("Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<Engine::Rendering::SceneCamera>();
    // The view runs straight down the y axis, so +z serves as the up direction. An up vector along
    // y would be parallel to the view and give it no orientation.
    const auto lens =
        Engine::Rendering::Camera::LookAt({0.0f, 40.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    cameraObject.GetTransform().SetPosition(lens.position);
    cameraObject.GetTransform().SetRotation(lens.rotation);
    camera.lens.orthographic = true;
    // Sized so that, with the manager's 800 by 600 screen, a point 10 units from the origin is in
    // view and one 45 units to the side is not.
    camera.lens.orthographicSize = 20.0f;
    owner = &scene.world.CreateGameObject("Enemies").AddComponent<FakeEnemiesOwner>();
    // Comes last, because it looks up the camera and hands the manager to the owner.
    StartManager();
  }
  // The log is declared after the scene and so is destroyed before it. Clearing the pointer keeps
  // the world from writing to a dead log while it is torn down.
  ~SpawnBed() override {
    ClearCurrent(this);
    scene.world.SetLog(nullptr);
  }

  // The spawn state of one start of the game over the saves written so far.
  void StartState() {
    state = std::make_shared<EnemySpawnStateManager>(
        scene.saves, nullptr, scene.bus,
        std::make_shared<CoreLogic::TimeManagement::TimeTool>(
            clock, std::make_shared<CoreLogic::Configurations::MainConfig>(), nullptr));
    state->Setup();
  }

  // A new spawn manager, announced on the bus as the enemies manager's set-up does.
  void StartManager() {
    // Ends the old manager before the new one is built; the assignment alone would let both exist
    // for a moment. The owner's raw pointer is renewed below, before another frame can run.
    manager.reset();
    manager = std::make_unique<TamberWorks::EnemySpawnManager>(
        TamberWorks::EnemySpawnServices{state,
                                        views,
                                        scene.scheduler.get(),
                                        &scene.loop.GetTime(),
                                        &log,
                                        Engine::Handle<Engine::Rendering::SceneCamera>(
                                            scene.world.FindObjectOfType<Engine::Rendering::SceneCamera>()),
                                        {800.0f, 600.0f},
                                        &effects,
                                        [this](ISpawnableEnemy&) { ++divides; }});
    owner->manager = manager.get();
    // The registry must be current before the event goes out, because points that were waiting
    // register in response to it.
    SetCurrent(this);
    scene.bus->PushEvent(ScenicLogic::Battle::Entities::Enemies::EnemyMetaControllerInitialized{});
  }

  // Points talk to the bed and not to a manager, so these calls reach the present manager even
  // after a restart.
  void AddSpawnPoint(EnemySpawnPoint& point) override { manager->AddSpawnPoint(point); }
  void RemoveSpawnPoint(EnemySpawnPoint& point) override { manager->RemoveSpawnPoint(point); }

  // A spawn point object at `position` with the given component fields.
  EnemySpawnPoint& AddPoint(const std::string& name, Vector3 position, nlohmann::ordered_json fields,
                            std::string_view type = EnemySpawnPoint::kFullTypeName) {
    nlohmann::ordered_json document = {
        {"objects",
         {{{"name", name},
           {"position", {{"x", position.x}, {"y", position.y}, {"z", position.z}}},
           {"components", {{{"type", type}, {"fields", std::move(fields)}}}}}}}};
    loader->BuildScene(document, scene.world.ActiveScene(), name);
    EnemySpawnPoint* point = nullptr;
    for (EnemySpawnPoint* candidate : Points())
      if (candidate->PointName() == name) point = candidate;
    return *point;
  }
  [[nodiscard]] std::vector<EnemySpawnPoint*> Points() const {
    std::vector<EnemySpawnPoint*> points;
    scene.world.FindObjectsOfType(points);
    return points;
  }

  // Frames of 1/60 s; the game clock moves with them.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // Time adds up as a fraction and is rounded only for the clock, giving 17, 33 and 50 ms for
      // the first three frames. Rounding each frame to 17 would make 60 frames last 1020 ms.
      elapsedMs_ += 1000.0 / 60.0;
      // Set before the frame runs, so the frame sees its own time. It also replaces any time a
      // test has locked by hand.
      clock->LockTime(kSpawnStart + static_cast<int64_t>(std::llround(elapsedMs_)));
      scene.loop.Step();
    }
  }
  // Rounded to the nearest frame: 9.9 s is 594 frames.
  void Seconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 60.0))); }
  [[nodiscard]] int64_t Now() const { return state->GetCurrentTime(); }
  [[nodiscard]] int64_t Frame() const { return scene.loop.GetTime().FrameCount(); }

  // The live view of a point, as the fake type.
  [[nodiscard]] static FakeEnemy* EnemyOf(const EnemySpawnPoint& point) {
    // A point without an enemy gives null, as the cast passes a null pointer through.
    return dynamic_cast<FakeEnemy*>(point.SpawnedEnemy());
  }

  // Declared first and so destroyed last: the views, loader and manager below hold references into
  // it.
  ScenicTestWorld scene{ContentDir()};
  std::shared_ptr<CoreLogic::TimeManagement::SharedLogicTime> clock =
      std::make_shared<CoreLogic::TimeManagement::SharedLogicTime>();
  std::shared_ptr<EnemySpawnStateManager> state;
  std::shared_ptr<HeroLevelTrack> track = std::make_shared<HeroLevelTrack>();
  std::shared_ptr<ScenicLogic::Localization::LocalizationManager> localization;
  Engine::Log log;
  std::vector<std::string> logged;
  TW::RH::Common::Connection logConnection;
  std::unique_ptr<Engine::SceneLoader> loader;
  std::shared_ptr<FakeViews> views =
      std::make_shared<FakeViews>(scene.world, *scene.scheduler, scene.loop.GetTime());
  FakeEffects effects;
  FakeEnemiesOwner* owner = nullptr;
  // Declared after the state, log, views and effects it was given, so it is destroyed before them.
  std::unique_ptr<TamberWorks::EnemySpawnManager> manager;
  int divides = 0;

 private:
  double elapsedMs_ = 0.0;
};

}  // namespace TW::RH::Tests
