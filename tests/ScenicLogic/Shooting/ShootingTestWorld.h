// A battle scene for projectile tests: the game's layers, a projectile pool table over templates given
// as JSON, the scene's projectile manager, characters that record what reaches them, an effect spawner
// and effect players that record their calls, and rules-side projectiles whose hits are recorded.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/BattleLogic/Projectiles.h"
#include "CoreLogic/Characteristics/BaseProjectileDamageCharacteristic.h"
#include "CoreLogic/Characteristics/WeaponInfo.h"
#include "Engine/EngineComponents.h"
#include "Engine/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/SceneLoader.h"
#include "Engine/Template.h"
#include "ScenicLogic/Battle/Characters/ICharacterController.h"
#include "ScenicLogic/Battle/Characters/IFxController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/IEnvironmentEffectMetaController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileEmitter.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Shooting {

using TW::RH::Common::Vector3;
namespace BattleLogic = CoreLogic::BattleLogic;
namespace Sh = ScenicLogic::Battle::Shooting;

// Takes every hit and counts them.
class TestReceiver final : public BattleLogic::IProjectileDamageReceiver {
 public:
  [[nodiscard]] bool IsBoss() const override { return false; }
  // Turns true with the first recorded hit and stays so unless a test clears the list.
  [[nodiscard]] bool IsDamageRecievedOnce() const override { return !hits.empty(); }
  // Health stays at 100 whatever arrives, so a receiver never reads as dead and can be hit any
  // number of times.
  [[nodiscard]] float Health() const override { return 100.0f; }
  [[nodiscard]] float MaxHP() const override { return 100.0f; }
  // Keeps only the projectile part of the hit; its type and the other values are dropped.
  void Hit(const BattleLogic::HitInfo& hit) override { hits.push_back(hit.ProjectileInfo()); }

  std::vector<BattleLogic::HitInfoProjectile> hits;
};

// The attacker side of the test's shots: every hit goes to the receiver as one record.
class RecordingApplier final : public BattleLogic::IProjectileDamageApplier {
 public:
  void ApplyProjectileDamage(BattleLogic::IProjectileDamageReceiver& receiver,
                             const BattleLogic::HitInfoProjectile& info) override {
    ++applied;
    // The hit is delivered within the call, with the same fixed values each time, so info is the
    // only part that differs between records. The counter rises before delivery and covers all
    // receivers together, while each receiver's list holds only its own hits.
    receiver.Hit(BattleLogic::HitInfo(BattleLogic::HitType::Normal, 1.0f, nullptr, info));
  }
  int applied = 0;
};

// A battle character's view as projectiles see it.
class TestCharacter final : public Engine::Component,
                            public ScenicLogic::Battle::Characters::ICharacterController {
 public:
  // The pointer is borrowed from the shared receiver. A test that resets receiver gets a character
  // that has nothing to damage.
  [[nodiscard]] BattleLogic::IProjectileDamageReceiver* ProjectileDamageReceiver() const override {
    return receiver.get();
  }
  // Hands out the same object on each call and only counts the calls, so a test can both prepare
  // the projectile beforehand and see whether it was taken.
  std::shared_ptr<BattleLogic::SimpleProjectile> GetProjectile() override {
    ++projectilesTaken;
    return ownProjectile;
  }
  void KnockBack(const Vector3& position, float distance) override {
    knockBacks.push_back({position, distance});
  }
  [[nodiscard]] ScenicLogic::Audio::CharacterAudioController* AudioController() const override {
    return nullptr;
  }
  [[nodiscard]] bool IsEnemyView() const override { return isEnemy; }
  // The view points into assetId, so changing that string invalidates views taken earlier.
  [[nodiscard]] std::string_view EnemyAssetId() const override { return assetId; }
  [[nodiscard]] Engine::Physics::Collider* EnemyCollider() const override { return enemyCollider; }

  std::shared_ptr<TestReceiver> receiver = std::make_shared<TestReceiver>();
  std::shared_ptr<BattleLogic::SimpleProjectile> ownProjectile =
      std::make_shared<BattleLogic::SimpleProjectile>();
  int projectilesTaken = 0;
  struct KnockBackCall {
    Vector3 position;
    float distance;
  };
  std::vector<KnockBackCall> knockBacks;
  bool isEnemy = false;
  std::string assetId;
  Engine::Physics::Collider* enemyCollider = nullptr;
};

// Records what projectiles leave behind.
class TestEffects final : public Engine::Component,
                          public ScenicLogic::Battle::EnvironmentEffect::IEnvironmentEffectMetaController {
 public:
  // One record shape serves all three spawn calls; kind tells them apart, and fields a call has no
  // value for keep their defaults. The applier and shooter are stored as bare addresses for
  // identity checks only and keep nothing alive.
  struct Call {
    std::string kind;
    std::string name;
    Vector3 position;
    TW::RH::Common::Quaternion rotation{1, 0, 0, 0};
    std::string tag;
    float duration = 0.0f;
    const void* damageApplier = nullptr;
    const void* shooter = nullptr;
  };

  // The body never waits: the start delay is ignored and the task is finished as soon as it has
  // run. Unlike the two spawns below, it records a call even when the effect name is empty.
  Engine::Tasks::Task<> SpawnParticleAsync(const std::string& effectName, const Vector3& spawnPosition,
                                           const TW::RH::Common::Quaternion& spawnRotation, float startDelay,
                                           bool usePool) override {
    (void)startDelay;
    (void)usePool;
    calls.push_back({"particle", effectName, spawnPosition, spawnRotation, "", 0.0f, nullptr, nullptr});
    co_return;
  }
  void SpawnEnvironmentEffect(const std::string& effectName,
                              std::shared_ptr<BattleLogic::IProjectileDamageApplier> damageApplier,
                              const Vector3& spawnPosition, const std::string& targetTag,
                              float duration) override {
    // An unnamed effect leaves no record, so a test can read an empty list as no environment
    // effect asked for.
    if (effectName.empty()) return;
    // The initialiser stops at the applier, so shooter keeps its null default.
    calls.push_back(
        {"environment", effectName, spawnPosition, {1, 0, 0, 0}, targetTag, duration, damageApplier.get()});
  }
  void SpawnShootingEnvironmentEffect(const std::string& effectName,
                                      std::shared_ptr<BattleLogic::IProjectileDamageApplier> damageApplier,
                                      ScenicLogic::Battle::Characters::ICharacterController* shooter,
                                      const Vector3& spawnPosition) override {
    if (effectName.empty()) return;
    calls.push_back(
        {"shooting", effectName, spawnPosition, {1, 0, 0, 0}, "", 0.0f, damageApplier.get(), shooter});
  }

  std::vector<Call> calls;
};

// An effect player whose play ends when the test says.
class TestFx final : public Engine::Component, public ScenicLogic::Battle::Characters::IFxController {
 public:
  static constexpr std::string_view kFullTypeName = "Tests.TestFx";
  // A second Play before the first has ended replaces the waiting callback without calling it.
  void Play(std::function<void()> callback) override {
    ++plays;
    playing = true;
    finish = std::move(callback);
  }
  void Stop(bool invokeFinish) override {
    ++stops;
    playing = false;
    // The callback is moved to a local before it runs, so one that calls Play again can store its
    // successor in finish without disturbing the function being executed. When invokeFinish is
    // false, the callback is dropped uncalled.
    auto done = std::move(finish);
    if (invokeFinish && done) done();
  }
  void Pause() override { ++pauses; }
  void SetActive(bool value) override { shown = value; }
  // The play ends by itself.
  void End() {
    // Cleared before the callback runs, so the callback already sees the play as over. The stops
    // counter is left alone, which lets a test tell a natural end from Stop(true).
    playing = false;
    if (auto done = std::move(finish)) done();
  }

  int plays = 0;
  int stops = 0;
  int pauses = 0;
  bool playing = false;
  bool shown = false;
  std::function<void()> finish;
};

// Instantiates the templates the test registered, named after their pool.
class TemplateFactory final
    : public ScenicLogic::Common::Pooling::IIdentifiableSpawnFactory<Sh::ProjectileController> {
 public:
  explicit TemplateFactory(Engine::SceneLoader& loader) : loader_(loader) {}
  std::map<std::string, Engine::Template> templates;
  int made = 0;

  std::shared_ptr<Sh::ProjectileController> Spawn(const std::string& name) override {
    const auto found = templates.find(name);
    // An unregistered name yields null and does not count as made.
    if (found == templates.end()) return nullptr;
    Engine::GameObject& object = loader_.Instantiate(found->second);
    object.SetName(name);
    // Counts real instantiations only. If two shots leave it at 1, the second one reused a pooled
    // projectile. A template without a controller is counted too, since the lookup comes
    // afterwards.
    ++made;
    auto* controller = object.GetComponent<Sh::ProjectileController>();
    // shared_from_this joins the ownership the component already has; wrapping the raw pointer in
    // a new shared_ptr would create a second owner and a double delete. The cast is needed because
    // the base type comes back.
    return controller ? std::static_pointer_cast<Sh::ProjectileController>(controller->shared_from_this())
                      : nullptr;
  }
  Engine::Tasks::Task<std::shared_ptr<Sh::ProjectileController>> SpawnAsync(
      const std::string& name) override {
    // Finishes without suspending, which is what lets Shoot read its result without stepping the
    // loop.
    co_return Spawn(name);
  }

 private:
  Engine::SceneLoader& loader_;
};

// A straight projectile asset of `speed` units per second.
inline std::shared_ptr<Sh::Projectile> MakeAsset(
    float speed = 10.0f, Sh::ProjectileTrajectory trajectory = Sh::ProjectileTrajectory::Straight) {
  // A new asset on each call, so a test may change its fields without touching any other shot.
  auto asset = std::make_shared<Sh::Projectile>();
  asset->Asset = "Bolt";
  asset->Speed = speed;
  asset->Trajectory = trajectory;
  return asset;
}

// What one shot is armed with; tests change what they need.
struct ShotArgs {
  // Selects the pool, and with it the template. It is independent of asset->Asset, so a test that
  // wants another template has to change this field.
  std::string pool = "Bolt";
  std::shared_ptr<Sh::Projectile> asset = MakeAsset();
  Vector3 position{0.0f, 1.0f, 0.0f};
  // Ten units along +Z at the height of the start position, so an unchanged shot flies level.
  Vector3 aim{0.0f, 1.0f, 10.0f};
  float angle = 0.0f;
  std::vector<std::string> targetTags{"Enemy"};
  std::vector<std::string> collisionTags{"Enemy"};
  // Any negative value means unset, and Shoot fills it in. The real layer index cannot be a
  // default here because it depends on the layer table the world loads.
  int layer = -1;  // PlayerProjectile
  Sh::ProjectileEmitter* emitter = nullptr;
  Sh::ProjectileEmitter* baseEmitter = nullptr;
  ScenicLogic::Battle::Characters::ICharacterController* shooter = nullptr;  // the world's hero
  ScenicLogic::Battle::Characters::ICharacterController* target = nullptr;
  std::shared_ptr<CoreLogic::Characteristics::WeaponInfo> weapon =
      std::make_shared<CoreLogic::Characteristics::WeaponInfo>();
  float speedMultiplier = 1.0f;
};

class ShootingTestWorld {
 public:
  ShootingTestWorld() : scenic(ContentDir()) {
    // The steps build on each other: the layer table has to be filled before Layers::Use takes it
    // and before AddCharacter turns layer names into numbers.
    Engine::Physics::LoadPhysicsSettings(*scenic.resources, "Settings/Physics", world().Layers(),
                                         world().GetPhysics());
    ScenicLogic::Common::Layers::Use(world().Layers());
    world().Tags().Add("Enemy");
    world().Tags().Add("PlayerShield");
    world().SetLog(&log);
    logConnection = log.MessageLogged.Connect(
        [this](const Engine::LogMessage& message) { logged.push_back(message.text); });
    // Makes TestFx known to the component registry that loader uses, so templates given to
    // AddTemplate can contain it.
    scenic.components->Register<TestFx>();
    scenic.Install();
    effects = &world().CreateGameObject("[Effects]").AddComponent<TestEffects>();
    manager = &world().CreateGameObject("[ProjectileManager]").AddComponent<Sh::ProjectileManager>();
    // The table gets its projectiles from factory and runs on the scene's scheduler and game time.
    // The token ties its work to owner, which the destructor cancels.
    table = std::make_shared<Sh::ProjectileManager::PoolTableType>(
        world(), factory, std::string("Projectiles"),
        ScenicLogic::Common::Pooling::PoolServices{scenic.scheduler.get(), &scenic.loop.GetTime(), &log, {}},
        owner.Token());
    manager->Initialize(table);
    // The hero stands at z -2 with radius 0.5, so it fills z -2.5 to -1.5. The default shot starts
    // at z 0 and flies towards +Z, away from it.
    hero = &AddCharacter("Hero", "Player", "Player", Vector3(0, 0, -2));
    // The smallest template that can be shot: a controller and nothing else. Its name matches the
    // default pool in ShotArgs.
    AddTemplate("Bolt", R"({"components": [{"type": "TW.RH.ScenicLogic.Battle.Shooting.ProjectileController",
                                             "fields": {"projectileRadius": 0}}]})");
  }
  ~ShootingTestWorld() {
    // Cancelled here, while the world, the table and the factory all still exist, and not during
    // member destruction when some of them are gone.
    owner.Cancel();
    // The world holds a plain pointer to log, and log is destroyed before scenic because it is
    // declared after it. Without this reset the world would be torn down with a dangling log.
    world().SetLog(nullptr);
  }

  Engine::World& world() { return scenic.world; }
  Engine::Physics::PhysicsWorld& physics() { return world().GetPhysics(); }
  void Step(int frames = 1) { scenic.loop.Step(frames); }
  // Lets physics take in the colliders made since the last step, as a step does before any contact.
  void Settle() { physics().Step(0.0f); }
  [[nodiscard]] double Now() { return scenic.loop.GetTime().GameTime(); }

  void AddTemplate(const std::string& name, const std::string& json) {
    // Registering a name again replaces its template for later instantiations only; projectiles
    // already made stay as they were. Malformed JSON throws here, in the test that supplied it.
    factory->templates[name] = Engine::Template{name, nlohmann::ordered_json::parse(json)};
  }

  // A character standing at `position`: an upright capsule on its own kinematic body.
  TestCharacter& AddCharacter(const std::string& name, const std::string& tag, const std::string& layer,
                              const Vector3& position, float radius = 0.5f) {
    Engine::GameObject& object = world().CreateGameObject(name);
    object.SetTag(tag);
    object.SetLayer(world().Layers().NameToLayer(layer));
    object.GetTransform().SetPosition(position);
    object.AddComponent<Engine::Physics::Rigidbody>().SetIsKinematic(true);
    auto& capsule = object.AddComponent<Engine::Physics::CapsuleCollider>();
    capsule.SetRadius(radius);
    capsule.SetHeight(2.0f);
    // Raising the centre by half the height puts the feet at the object's position. A character at
    // y 0 covers 0 to 2, so the default shot at height 1 meets it in the middle.
    capsule.SetCenter(Vector3(0, 1, 0));
    auto& character = object.AddComponent<TestCharacter>();
    character.receiver = std::make_shared<TestReceiver>();
    // Set for every character, the hero included. Only isEnemy, which AddEnemy sets, tells the two
    // apart.
    character.enemyCollider = &capsule;
    return character;
  }
  TestCharacter& AddEnemy(const std::string& name, const Vector3& position, float radius = 0.5f) {
    TestCharacter& enemy = AddCharacter(name, "Enemy", "Enemy", position, radius);
    enemy.isEnemy = true;
    enemy.assetId = name;
    return enemy;
  }
  // A solid box on the layer, centred at `center` with full `size`.
  Engine::GameObject& AddWall(const std::string& name, const Vector3& center, const Vector3& size,
                              const std::string& layer = "Obstacle", const std::string& tag = "Untagged") {
    Engine::GameObject& object = world().CreateGameObject(name);
    object.SetLayer(world().Layers().NameToLayer(layer));
    object.SetTag(tag);
    object.GetTransform().SetPosition(center);
    object.AddComponent<Engine::Physics::BoxCollider>().SetSize(size);
    return object;
  }
  Sh::ProjectileEmitter& AddEmitter(const std::string& name, const Vector3& position, float yaw = 0.0f) {
    Engine::GameObject& object = world().CreateGameObject(name);
    object.GetTransform().SetPosition(position);
    // Yaw is in degrees about the vertical axis. The transform is complete before the emitter is
    // added, so the component starts out in its final place.
    object.GetTransform().SetEulerAngles(Vector3(0, yaw, 0));
    return object.AddComponent<Sh::ProjectileEmitter>();
  }

  std::shared_ptr<Sh::Projectile> Asset(
      float speed = 10.0f, Sh::ProjectileTrajectory trajectory = Sh::ProjectileTrajectory::Straight) {
    return MakeAsset(speed, trajectory);
  }

  // The rules-side projectile of a shot: hits go through `applier`.
  std::shared_ptr<BattleLogic::SimpleProjectile> Model(const ShotArgs& args) {
    auto model = std::make_shared<BattleLogic::SimpleProjectile>();
    std::shared_ptr<CoreLogic::Characteristics::BaseProjectileDamageCharacteristic> damage;
    // Only a multiplier other than 1 brings in a damage characteristic. A default shot passes null
    // to Init, so both the path with one and the path without are exercised.
    if (args.speedMultiplier != 1.0f) {
      damage =
          std::make_shared<CoreLogic::Characteristics::BaseProjectileDamageCharacteristic>(1.0f, nullptr);
      damage->SpeedMultiplier = args.speedMultiplier;
    }
    model->Init(nullptr, applier, args.weapon, nullptr, damage, nullptr, BattleLogic::ProjectileType::Main);
    // Counts the models handed back, so a test can check that a finished shot released its
    // rules-side projectile exactly once.
    model->SetReturnCallback(
        [this](const std::shared_ptr<CoreLogic::Common::Pooling::IPoolItem>&) { ++modelsReturned; });
    return model;
  }

  // Takes a projectile from the pool, places it and arms it.
  Sh::ProjectileController& Shoot(ShotArgs args) {
    // args is the function's own copy, so filling in the defaults does not alter what the caller
    // passed and may pass again.
    if (args.shooter == nullptr) args.shooter = hero;
    if (args.layer < 0) args.layer = ScenicLogic::Common::Layers::PlayerProjectileLayer();
    // Walls and characters added just before the shot must be known to physics by the time the
    // projectile is armed. The step has zero length, so no time passes.
    Settle();
    auto task =
        table->GetItemAsync(args.pool, ScenicLogic::Common::Pooling::SpawnPoint{args.position, nullptr});
    std::shared_ptr<Sh::ProjectileController> projectile = task.Result();
    // The function returns a reference and cannot report a missing projectile, so it throws and
    // ends the test there.
    if (!projectile) throw std::runtime_error("no projectile " + args.pool);
    // Each shot gets a model of its own, while the asset and weapon in args may be shared between
    // shots.
    projectile->Set(args.layer, args.targetTags, args.collisionTags, args.aim, args.emitter, args.baseEmitter,
                    Model(args), args.asset, args.angle, args.shooter, args.target);
    return *projectile;
  }

  // Must stay the first member: loader is built from its world, components and resources, and
  // members are destroyed in reverse order, so scenic outlives everything that refers to it.
  ScenicTestWorld scenic;
  Engine::Log log;
  std::vector<std::string> logged;
  // Declared after logged, so the connection goes away before the vector its handler writes to.
  TW::RH::Common::Connection logConnection;
  std::shared_ptr<RecordingApplier> applier = std::make_shared<RecordingApplier>();
  Engine::Tasks::CancellationSource owner;
  Engine::SceneLoader loader{scenic.world, *scenic.components, *scenic.resources};
  // The factory keeps a reference to loader and therefore has to come after it.
  std::shared_ptr<TemplateFactory> factory = std::make_shared<TemplateFactory>(loader);
  std::shared_ptr<Sh::ProjectileManager::PoolTableType> table;
  TestEffects* effects = nullptr;
  Sh::ProjectileManager* manager = nullptr;
  TestCharacter* hero = nullptr;
  int modelsReturned = 0;
};

}  // namespace TW::RH::Tests::Shooting
