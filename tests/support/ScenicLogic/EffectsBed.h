// A battle scene for the visible effects: the game's layers and tags, the packed battle asset table
// behind one pool table whose factory counts what it makes, the scene's damage-effect visuals, and
// characters built from a small template (a kinematic capsule drawn red for an enemy and blue for the hero,
// a plain character view bound to a rules-side hero or enemy, the effect holder with a head and feet),
// plus a log that keeps every line.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffect.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/DamageInterfaces.h"
#include "CoreLogic/BattleLogic/HitInfo.h"
#include "CoreLogic/BattleTestBed.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Log.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/SceneLoader.h"
#include "Engine/Tasks/UnobservedFailures.h"
#include "Engine/Template.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffectController.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffectMetaController.h"
#include "ScenicLogic/Battle/DamageEffect/EffectsBuilder.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/GameResources/CommonResources.h"
#include "ScenicLogic/LevelBuilder/BattleSpawnFactories.h"
#include "ScenicLogic/LevelBuilder/TemplateCopies.h"
#include "ScenicLogic/ProbeEffects.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::DamageEffects {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
namespace DE = SL::Battle::DamageEffect;
using CL::BattleLogic::ActiveEffects::ActiveEffectKind;
using TW::RH::Common::Vector3;

// A plain battle character's view; an enemy's answers as one.
class TestCharacterView final
    : public SL::Battle::Characters::CharacterControllerOf<CL::Characters::ICharacter> {
 public:
  static constexpr std::string_view kFullTypeName = "Tests.CharacterView";
  // Keys: tests/ScenicLogic/ScenicLogicTestFields.cpp
  static const TW::RH::Common::Json::Fields<TestCharacterView>& JsonFields();
  [[nodiscard]] bool IsEnemyView() const override { return enemy; }
  bool enemy = false;
};

// The packed table's factory, counting the objects it makes per name: a pool that reuses makes none. A
// name in `templates` is made from the test's own object description instead of the table.
class CountingFactory final
    : public SL::Common::Pooling::IIdentifiableSpawnFactory<SL::LevelBuilder::BattleAssetItem> {
 public:
  using Item = std::shared_ptr<SL::LevelBuilder::BattleAssetItem>;
  explicit CountingFactory(SL::LevelBuilder::BattleSpawnServices services)
      : loader_(services.sceneLoader), inner_(std::move(services)) {}
  [[nodiscard]] Item Spawn(const std::string& name) override {
    ++made[name];
    const auto own = templates.find(name);
    if (own == templates.end()) return inner_.Spawn(name);
    auto item = SL::LevelBuilder::CopyWith<SL::LevelBuilder::BattleAssetItem>(
        *loader_, TW::RH::Engine::Template{"Tests/" + name, own->second});
    if (item) item->SetId(name);
    return item;
  }
  [[nodiscard]] TW::RH::Engine::Tasks::Task<Item> SpawnAsync(const std::string& name) override {
    if (templates.contains(name)) co_return Spawn(name);
    ++made[name];
    co_return co_await inner_.SpawnAsync(name);
  }
  std::map<std::string, int> made;
  std::map<std::string, nlohmann::ordered_json> templates;

 private:
  TW::RH::Engine::SceneLoader* loader_;
  SL::LevelBuilder::BattleAssetItemsSpawnFactory<> inner_;
};

// The attacker side of the effects' hits: each hit written down as "<struck> <source> <seconds>", the
// struck character named through `names` (its view's object name) and the time in tenths of a second.
class RecordingApplier final : public CL::BattleLogic::IProjectileDamageApplier {
 public:
  explicit RecordingApplier(std::function<double()> now) : now_(std::move(now)) {}
  void ApplyProjectileDamage(CL::BattleLogic::IProjectileDamageReceiver& receiver,
                             const CL::BattleLogic::HitInfoProjectile& info) override {
    const auto named = names.find(&receiver);
    hits.push_back(
        fmt::format("{} {} {:.1f}", named == names.end() ? "?" : named->second, info.Source, now_()));
  }
  std::map<const CL::BattleLogic::IProjectileDamageReceiver*, std::string> names;
  std::vector<std::string> hits;

 private:
  std::function<double()> now_;
};

class EffectsBed {
 public:
  // `beforeInstall` (may be empty) adds the test's own services.
  explicit EffectsBed(const std::function<void(EffectsBed&)>& beforeInstall = {}) {
    TW::RH::Engine::Physics::LoadPhysicsSettings(*scene.resources, "Settings/Physics", world().Layers(),
                                                 world().GetPhysics());
    SL::Common::Layers::Use(world().Layers());
    world().Tags().Add("Enemy");
    world().SetLog(&log);
    logConnection_ = log.MessageLogged.Connect(
        [this](const TW::RH::Engine::LogMessage& message) { logged.push_back(message.text); });
    previousHook_ = TW::RH::Engine::Tasks::SetUnobservedFailureHook([this](std::exception_ptr failure) {
      failures.push_back(TW::RH::Engine::Tasks::DescribeFailure(failure));
    });
    scene.components->Register<TestCharacterView>();
    // The battle session only for its stage loads.
    scene.services.AddSingleton<CL::BattleLogic::BattleManager>([this](CL::Container::ServiceProvider& p) {
      return std::make_shared<CL::BattleLogic::BattleManager>(
          p.GetRequiredService<CL::StateLoading::IStateProvider>(), nullptr, scene.bus, nullptr,
          CL::BattleLogic::BattleManager::Services::From(p.weak_from_this()));
    });
    if (beforeInstall) beforeInstall(*this);
    scene.Install();
    DE::RegisterDamageEffects(SceneEffectServices());
    if (ProbeRegistration::Live() > 0) ProbeRegistration::Register();
    auto table = scene.resources->Load<SL::GameResources::BattleCommonResources>(
        "GameResources/BattleCommonResources");
    EXPECT_TRUE(table.has_value());
    resources = std::make_shared<SL::GameResources::BattleCommonResources>(std::move(*table));
    factory = std::make_shared<CountingFactory>(
        SL::LevelBuilder::BattleSpawnServices{resources, &loader, scene.scheduler.get(), &log});
    pools = std::make_shared<DE::DamageEffectMetaController::PoolTable>(
        factory, SL::Common::Pooling::PoolServices{scene.scheduler.get(), &scene.loop.GetTime(), &log, {}},
        owner_.Token());
    meta = &world().CreateGameObject("[DamageEffects]").AddComponent<DE::DamageEffectMetaController>();
    meta->Initialize(pools);
  }
  ~EffectsBed() {
    owner_.Cancel();
    world().Shutdown();
    world().SetLog(nullptr);
    TW::RH::Engine::Tasks::SetUnobservedFailureHook(previousHook_);
  }
  EffectsBed(const EffectsBed&) = delete;
  EffectsBed& operator=(const EffectsBed&) = delete;

  TW::RH::Engine::World& world() { return scene.world; }
  void Step(int frames = 1) { scene.loop.Step(frames); }
  // Whole frames until `seconds` of game time have passed.
  void Advance(double seconds) { scene.loop.Advance(seconds); }
  [[nodiscard]] double Now() { return scene.loop.GetTime().GameTime(); }

  // A character at `position`: an enemy ("Enemy" tag and layer) or the hero ("Player"), with the
  // effect holder's places given as {kind name, "head" | "feet"} (none: the holder's own transform).
  TW::RH::Engine::GameObject& MakeCharacter(const std::string& name, bool enemy, const Vector3& position,
                                            const std::vector<std::pair<std::string, std::string>>& places = {
                                                {"Fire", "head"}, {"Poison", "feet"}}) {
    nlohmann::ordered_json parents = nlohmann::ordered_json::array();
    for (const auto& [kind, place] : places)
      parents.push_back({{"kind", kind}, {"parent", {{"ref", place}}}});
    nlohmann::ordered_json root = {
        {"name", name},
        {"tag", enemy ? "Enemy" : "Player"},
        {"layer", enemy ? "Enemy" : "Player"},
        {"position", {{"x", position.x}, {"y", position.y}, {"z", position.z}}},
        {"components",
         {{{"type", "TW.RH.Engine.Physics.Rigidbody"}, {"fields", {{"isKinematic", true}}}},
          {{"type", "TW.RH.Engine.Physics.CapsuleCollider"},
           {"fields", {{"radius", 0.4}, {"height", 2.0}, {"center", {{"x", 0}, {"y", 1}, {"z", 0}}}}}},
          {{"type", "Tests.CharacterView"}, {"fields", {{"enemy", enemy}}}},
          {{"type", DE::DamageEffectController::kFullTypeName}, {"fields", {{"effectParents", parents}}}}}},
        {"children",
         {{{"name", "Head"}, {"id", "head"}, {"position", {{"x", 0}, {"y", 2.2}, {"z", 0}}}},
          {{"name", "Feet"}, {"id", "feet"}, {"position", {{"x", 0}, {"y", 0}, {"z", 0}}}},
          {{"name", "Body"},
           {"position", {{"x", 0}, {"y", 1}, {"z", 0}}},
           {"scale", {{"x", 0.8}, {"y", 1}, {"z", 0.8}}},
           {"components",
            {{{"type", "TW.RH.Engine.Rendering.MeshFilter"}, {"fields", {{"mesh", "Capsule"}}}},
             {{"type", "TW.RH.Engine.Rendering.MeshRenderer"},
              {"fields",
               {{"material", {{"name", "Body"}}},
                {"color",
                 enemy ? nlohmann::ordered_json{{"r", 0.75}, {"g", 0.2}, {"b", 0.25}, {"a", 1}}
                       : nlohmann::ordered_json{{"r", 0.2}, {"g", 0.45}, {"b", 1.0}, {"a", 1}}}}}}}}}}}};
    return loader.Instantiate(TW::RH::Engine::Template{"Tests/" + name, root});
  }
  static TestCharacterView& ViewOf(TW::RH::Engine::GameObject& object) {
    return *object.GetComponent<TestCharacterView>();
  }
  static DE::DamageEffectController& HolderOf(TW::RH::Engine::GameObject& object) {
    return *object.GetComponent<DE::DamageEffectController>();
  }

  // An enemy at `position` bound to a new rules-side enemy (named in the applier's record).
  TW::RH::Engine::GameObject& MakeEnemy(const std::string& name, const Vector3& position,
                                        const Battle::EnemySpec& spec = {}) {
    auto& object = MakeCharacter(name, true, position);
    auto model = rules.MakeEnemy(spec);
    ViewOf(object).Init(model);
    enemies.push_back(model);
    Name(object);
    return object;
  }
  // The hero at `position` bound to the rules-side hero (named in the applier's record).
  TW::RH::Engine::GameObject& MakeHero(const Vector3& position) {
    auto& object = MakeCharacter("Hero", false, position);
    hero = rules.MakeHero();
    ViewOf(object).Init(hero);
    Name(object);
    return object;
  }

  // Frames until the game clock reads `seconds`.
  void AdvanceTo(double seconds) {
    while (Now() < seconds - 1e-9) Step();
  }

  // An object of the named pool, placed at `position` (its first use of a name loads it first).
  TW::RH::Engine::GameObject& Take(const std::string& name, const Vector3& position) {
    auto task = pools->GetItemAsync(name);
    for (int frame = 0; frame < 10 && !task.IsDone(); ++frame) Step();
    EXPECT_TRUE(task.IsDone()) << name;
    auto item = task.Result();
    EXPECT_NE(item, nullptr) << name;
    item->GetTransform().SetPosition(position);
    return item->GetGameObject();
  }
  // The character's model answers to its object's name in `applier`'s record.
  void Name(TW::RH::Engine::GameObject& character) {
    applier->names[ViewOf(character).ProjectileDamageReceiver()] = character.Name();
  }

  // The session's signal that a stage has loaded.
  void LoadStage() {
    CL::Container::GlobalServiceProvider::GetProvider()
        ->GetService<CL::BattleLogic::BattleManager>()
        ->OnStageLoaded();
  }

  // "<name>: <idle count>" per pool, in creation order.
  [[nodiscard]] std::string Idle() const { return pools->ToString(); }

  ScenicTestWorld scene{ContentDir()};
  TW::RH::Engine::Log log;
  std::vector<std::string> logged;
  std::vector<std::string> failures;
  TW::RH::Engine::SceneLoader loader{scene.world, *scene.components, *scene.resources};
  Battle::BattleTestBed rules;
  std::shared_ptr<SL::GameResources::BattleCommonResources> resources;
  std::shared_ptr<CountingFactory> factory;
  std::shared_ptr<DE::DamageEffectMetaController::PoolTable> pools;
  DE::DamageEffectMetaController* meta = nullptr;
  std::shared_ptr<RecordingApplier> applier =
      std::make_shared<RecordingApplier>([this] { return Now() - origin; });
  // Where the applier's clock starts.
  double origin = 0.0;
  std::shared_ptr<CL::Characters::PlayerCharacter> hero;
  std::vector<std::shared_ptr<CL::Characters::Enemy>> enemies;

 private:
  TW::RH::Engine::Tasks::CancellationSource owner_;
  TW::RH::Common::Connection logConnection_;
  TW::RH::Engine::Tasks::UnobservedFailureHook previousHook_;
};

}  // namespace TW::RH::Tests::DamageEffects
