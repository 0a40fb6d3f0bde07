// Enemies on the chapter_1 battle stage as a played session has it (the battle root, the hero, the stage's
// walls), taken from a pool over the packed enemy templates and bound to rules-side enemies of the
// session. Stand-ins record what the enemy asks of the pieces other parts of the battle build: the
// behaviour runner and the world bars (drawn as plain bars that follow the health).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectsManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Chapters/MonsterStageData.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Characters/Enemy.h"
#include "CoreLogic/Characters/IPatrolman.h"
#include "Engine/Animation/AnimationSet.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Haptics/Haptics.h"
#include "Engine/Rendering/WorldBar.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesEvents.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/BattleSceneBed.h"
#include "ScenicLogic/Common/Pooling/IdentifiableSceneBehaviourPoolTable.h"
#include "ScenicLogic/Haptic/HapticController.h"
#include "ScenicLogic/LevelBuilder/LazyAssetFactory.h"

namespace TW::RH::Tests::Enemies {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
namespace En = SL::Battle::Entities::Enemies;
using CL::BattleLogic::HitInfo;
using CL::BattleLogic::HitInfoProjectile;
using CL::BattleLogic::HitType;
using TW::RH::Common::Vector3;

// What the stand-in runners did, in order, across all lives.
struct RunnerLog {
  // One log serves all runners of a factory, so two enemies' entries interleave in the order the
  // calls came and carry no enemy name. Ticks are left out of this list and counted in the two
  // numbers below, which keeps it short enough to compare whole.
  std::vector<std::string> calls;
  int fixedTicks = 0;
  int lateTicks = 0;
};

// A runner whose one behaviour moves the enemy (the blackboard's playing flag) from StartAI until it is
// paused or stopped.
class FakeRunner final : public En::IEnemyAIController {
 public:
  explicit FakeRunner(std::shared_ptr<RunnerLog> log) : log_(std::move(log)) {}
  void Init(En::EnemyController& view, std::shared_ptr<CL::Characters::IEnemy>,
            const std::string& ai) override {
    // The view is kept as a plain pointer that this runner does not own. Until it is set, StartAI,
    // TogglePause and Stop still write their entries but move nothing.
    view_ = &view;
    log_->calls.push_back("init " + ai);
  }
  void StartAI() override {
    log_->calls.push_back("start");
    SetPlaying(true);
  }
  void Tick(En::AI::BehaviorUpdateType type) override {
    // The conditional picks which counter to raise; any type other than Fixed counts as a late
    // tick.
    ++(type == En::AI::BehaviorUpdateType::Fixed ? log_->fixedTicks : log_->lateTicks);
  }
  void TogglePause(bool state) override {
    log_->calls.push_back(state ? "pause" : "resume");
    // Resuming sets the flag to true whatever came before it, so a resume after a stop makes the
    // enemy move again.
    SetPlaying(!state);
  }
  void Stop() override {
    log_->calls.push_back("stop");
    SetPlaying(false);
  }

 private:
  void SetPlaying(bool value) {
    // The blackboard is looked up afresh on each change rather than stored, and a view without one
    // leaves the flag untouched.
    if (view_ != nullptr && view_->Data() != nullptr) view_->Data()->IsPlaying = value;
  }
  std::shared_ptr<RunnerLog> log_;
  En::EnemyController* view_ = nullptr;
};

// Hands the same log to every runner it makes, so the entries survive a runner that is destroyed,
// and a test reads them from the factory instead of chasing single runners.
class FakeRunners final : public En::IEnemyAIControllerFactory {
 public:
  std::unique_ptr<En::IEnemyAIController> Create() override {
    ++made;
    return std::make_unique<FakeRunner>(log);
  }
  std::shared_ptr<RunnerLog> log = std::make_shared<RunnerLog>();
  int made = 0;
};

// A world bar that shows the health it follows as a plain bar.
class TestHealthBar final : public TW::RH::Engine::Component, public En::IEnemyWorldHealthBar {
 public:
  void SetEnemyId(const std::string& id) override { enemyId = id; }
  void InitializeCharacter(const std::shared_ptr<CL::Characters::ICharacter>& character,
                           bool shown) override {
    // Counts bindings rather than bars, so a bar bound again for another character shows 2 here
    // while the maker still counts one bar.
    ++bindings;
    health = character->BaseHealthCharacteristic();
    changed = health->HPChanged().Connect([this] { Redraw(); });
    // The bar hides itself on the death signal, without waiting for the enemy's view to ask for
    // it.
    died = health->Died().Connect([this](HitType, const HitInfo&) { Toggle(false); });
    Toggle(shown);
    Redraw();
  }
  void SetView(En::HealthBarType type) override { view = type; }
  void SetNickname(const std::string& value) override { nickname = value; }
  void Toggle(bool value) override {
    shown = value;
    // Switches the whole object, so the WorldBar drawn beside this component disappears with it;
    // `shown` keeps the last request for the test to read.
    GetGameObject().SetActive(value);
  }
  void Redraw() {
    // The fill is the share of health left: 75 of 100 gives 0.75. Nothing is drawn before a
    // character is bound or when the object has no WorldBar.
    if (auto* bar = GetComponent<TW::RH::Engine::Rendering::WorldBar>(); bar && health)
      bar->SetFill(health->Health() / health->MaxHealth());
  }

  std::string enemyId;
  std::string nickname;
  En::HealthBarType view = En::HealthBarType::Standard;
  bool shown = false;
  int bindings = 0;
  std::shared_ptr<CL::Characteristics::BaseHealthCharacteristic> health;
  TW::RH::Common::Connection changed;
  TW::RH::Common::Connection died;
};

// Keeps what it was told last and how often it was bound; the character and its resists are not
// stored, so nothing here follows them.
class TestResistBar final : public TW::RH::Engine::Component, public En::IWorldResistsInfoBar {
 public:
  void SetResistsContainer(En::HealthBarType type) override { container = type; }
  void InitializeCharacter(const std::shared_ptr<CL::Characters::ICharacter>&) override { ++bindings; }
  void InitializeResists(const CL::Characters::IEnemy&) override {}
  void Toggle(bool value) override { shown = value; }
  En::HealthBarType container = En::HealthBarType::Standard;
  bool shown = false;
  int bindings = 0;
};

// The scene's bar makers (the battle scene's own loot spawner takes the drops).
class TestBattleUi final : public TW::RH::Engine::Component,
                           public En::IEnemyHealthBarController,
                           public En::IWorldResistsInfoBarFactory {
 public:
  En::IEnemyWorldHealthBar* GetEnemyHealthBar(TW::RH::Engine::Transform* parent, const CL::Loot::Loot&,
                                              En::HealthBarType) override {
    ++healthBarsMade;
    auto& object = GetWorld().CreateGameObject("EnemyHealthBar", parent);
    // The WorldBar has to sit on the same object as the TestHealthBar added below, because Redraw
    // finds it with GetComponent. The loot and the bar type passed in have no influence on the bar
    // made.
    auto& bar = object.AddComponent<TW::RH::Engine::Rendering::WorldBar>();
    bar.offset = Vector3(0.0f);
    bar.fillColor = {0.85f, 0.1f, 0.1f, 1.0f};
    return &object.AddComponent<TestHealthBar>();
  }
  // Only counts. The object stays in the scene and is not handed out again, so each request for a
  // bar creates a new one and healthBarsMade grows with it.
  void ReturnToPool(En::IEnemyWorldHealthBar*) override { ++healthBarsReturned; }
  En::IWorldResistsInfoBar* CreateResistInfoBar(TW::RH::Engine::Transform* parent) override {
    ++resistBarsMade;
    return &GetWorld().CreateGameObject("ResistBar", parent).AddComponent<TestResistBar>();
  }
  void ReturnToPool(En::IWorldResistsInfoBar*) override {}

  int healthBarsMade = 0;
  int healthBarsReturned = 0;
  int resistBarsMade = 0;
};

// Writes down the enemy records of the bus.
class EnemyJournal final : public CL::Events::Receiver {
 public:
  explicit EnemyJournal(CL::Events::EventManager& bus) {
    bus.SubscribeTo<&EnemyJournal::OnDamage>(this);
    bus.SubscribeTo<&EnemyJournal::OnShake>(this);
    bus.SubscribeTo<&EnemyJournal::OnKilled>(this);
  }
  std::vector<std::string> lines;
  [[nodiscard]] int Count(const std::string& prefix) const {
    int count = 0;
    // A match at position 0 means the line starts with the prefix. Since "damage 8" also matches
    // "damage 80 1", end the prefix with a space to pin the number down.
    for (const auto& line : lines) count += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
  }

 private:
  void OnDamage(const En::EnemyReceivedDamageEvent& e) {
    // Both numbers are cast to int, so the damage loses its fraction: 7.9 with a hit type of value
    // 1 is written as "damage 7 1".
    lines.push_back("damage " + std::to_string(static_cast<int>(e.Damage)) + " " +
                    std::to_string(static_cast<int>(e.HitType)));
  }
  void OnShake(const SL::Battle::BattleShakeCameraEvent&) { lines.push_back("shake"); }
  void OnKilled(const CL::BattleLogic::Events::MonsterKilledEvent& e) { lines.push_back("killed " + e.Name); }
};

// A rules-side enemy that counts the contact hits it deals.
class TestEnemy : public CL::Characters::Enemy {
 public:
  using Enemy::Enemy;
  void ApplyCollisionHit(CL::BattleLogic::ICollisionDamageReciever& receiver, const std::string& source,
                         CL::BattleLogic::ActiveEffects::ActiveEffectKind kind) override {
    // Counted before the base class applies the hit, so the number tells how often contact was
    // dealt, whatever damage came of it.
    ++contactHits;
    Enemy::ApplyCollisionHit(receiver, source, kind);
  }
  int contactHits = 0;
};

// An allied guard as a killer.
class TestPatrolman final : public TestEnemy, public CL::Characters::IPatrolman {
 public:
  using TestEnemy::TestEnemy;
};

// Adds pooled enemies to the battle scene: the constructor readies the stage, the pool and the
// shared enemy data, and Spawn then joins a pooled view to a new TestEnemy. Views are found
// through the scene, while the rules-side models are held here.
class EnemyBed : public Hero::BattleSceneBed {
 public:
  using Pool = SL::Common::Pooling::IdentifiableSceneBehaviourPoolTable<SL::LevelBuilder::AssetItem>;

  // `makeRunners`, given the scene, makes the runner factory that replaces the recording stand-ins.
  using RunnersMaker = std::function<std::shared_ptr<En::IEnemyAIControllerFactory>(ScenicTestWorld&)>;
  explicit EnemyBed(const RunnersMaker& makeRunners = nullptr) {
    // The maker runs before the scene is installed and the battle loaded, so it can register or
    // capture things but should not look for battle objects yet. When it is given, `runners` is
    // not registered, and its log and count stay empty.
    if (makeRunners)
      scene.services.AddInstance<En::IEnemyAIControllerFactory>(makeRunners(scene));
    else
      scene.services.AddInstance<En::IEnemyAIControllerFactory>(runners);
    scene.services.AddInstance<TW::RH::Engine::Haptics::IHaptics>(haptics);
    scene.services.AddInstance(
        std::make_shared<TW::RH::Engine::Animation::AnimationSetLibrary>(*scene.resources));
    scene.Install();
    LoadBattle();
    StepUntilLoaded();
    // The hero has landed and stands at his start.
    scene.loop.Advance(1.7);
    ui = &scene.world.CreateGameObject("[BattleUi]").AddComponent<TestBattleUi>();
    haptic = SL::Haptic::HapticController::Instance();
    // The loader is dereferenced here, so this has to come after the battle is loaded.
    factory = std::make_shared<SL::LevelBuilder::LazyAssetFactory>(*loader, *scene.resources,
                                                                   *scene.scheduler, nullptr, log);
    // The pool receives plain pointers to the scheduler, the clock and the log, and its work is
    // tied to the owner's token, which the destructor cancels.
    pool = std::make_shared<Pool>(
        scene.world, factory, std::string("Enemies"),
        SL::Common::Pooling::PoolServices{scene.scheduler.get(), &scene.loop.GetTime(), &log, {}},
        owner.Token());
    effects = session.provider->GetRequiredService<CL::BattleLogic::ActiveEffects::ActiveEffectsManager>();
    // One common record serves every enemy of the bed. Spawning with another id changes the view's
    // template, but the model still carries the id "mob_a" and this speed.
    common->id_ = "mob_a";
    common->Speed = 3.0f;
    // Subscribed after the stage has loaded and the hero has landed, so the journal starts without
    // any lines from that time.
    enemyJournal = std::make_unique<EnemyJournal>(*scene.bus);
    // A kill's experience may earn a level-up choice, whose window would pause the stage under the test.
    if (auto* levelUps =
            scene.world.FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
                true))
      levelUps->Destroy();
    scene.loop.Step();
  }
  // The destructor's body runs before the members are destroyed, so loads are cancelled while the
  // pool and factory still exist.
  ~EnemyBed() { owner.Cancel(); }

  // A view of the kind `id` from the pool at `position`, bound to a new enemy of `maxHp` and started.
  En::EnemyController& Spawn(const Vector3& position, float maxHp = 100.0f, bool start = true,
                             const std::string& id = "mob_a") {
    auto item = pool->GetItemAsync(id, SL::Common::Pooling::SpawnPoint{position, nullptr});
    // Waits at most ten frames, and none if the item is ready at once. Each step moves the whole
    // stage, so enemies spawned earlier may act while a later one is loading.
    for (int frame = 0; frame < 10 && !item.IsDone(); ++frame) scene.loop.Step();
    auto asset = item.Result();
    if (!asset) throw std::runtime_error("no enemy view from the pool");
    auto* view = asset->GetComponent<En::EnemyController>();
    if (view == nullptr) throw std::runtime_error("the enemy template has no view");
    auto model = MakeEnemy(*view, maxHp);
    // Models stay here for the bed's lifetime, dead ones included, in spawn order: models[0]
    // belongs to the first Spawn. One made by calling MakeEnemy directly is not added.
    models.push_back(model);
    view->Init(model);
    // With `start` false the enemy is bound but idle, so a test can change or inspect it before
    // calling StartAI itself.
    if (start) view->StartAI();
    return *view;
  }
  // An enemy of `maxHp` with projectile damage 8 and contact damage 5.
  [[nodiscard]] CL::Characters::EnemyData EnemyNumbers(float maxHp) const {
    // A new row for each call, so enemies of different health can stand on the stage together.
    auto row = std::make_shared<CL::Chapters::MonsterStageData>();
    row->MaxHP = maxHp;
    row->ProjectileDamage = 8.0f;
    row->CollisionDamage = 5.0f;
    return CL::Characters::EnemyData(common, std::move(row), 1.0f);
  }
  std::shared_ptr<TestEnemy> MakeEnemy(En::EnemyController& view, float maxHp) {
    return std::make_shared<TestEnemy>(EnemyNumbers(maxHp), view.SharedSettings(), *session.battle, *effects);
  }

  // A hit on the view's model as a shot delivers it.
  static void Hit(En::EnemyController& view, float damage, HitType type = HitType::Normal,
                  CL::Characters::ICharacter* attacker = nullptr) {
    // Goes straight to the model without a projectile or a contact in the scene, so the view must
    // already be bound. With no attacker given, the hit names none.
    view.Character()->Hit(HitInfo(type, damage, attacker, HitInfoProjectile({}, {}, std::string("hero"))));
  }

  [[nodiscard]] std::vector<TW::RH::Engine::Haptics::HapticPreset> Presets() const {
    return haptics->Played();
  }
  [[nodiscard]] int Sounds(const std::string& clip) {
    // The cast is unchecked: the scene's backend has to be the recording one.
    auto& recording = static_cast<TW::RH::Engine::Audio::RecordingAudioBackend&>(scene.Backend());
    int count = 0;
    // Counts starts of exactly this clip over all recorded calls, including those made while the
    // stage loaded; compare the counts before and after an action to see its own sounds.
    for (const auto& call : recording.Calls())
      count += call.kind == TW::RH::Engine::Audio::AudioCall::Kind::Play && call.clip == clip ? 1 : 0;
    return count;
  }

  std::shared_ptr<FakeRunners> runners = std::make_shared<FakeRunners>();
  std::shared_ptr<TW::RH::Engine::Haptics::RecordingHaptics> haptics =
      std::make_shared<TW::RH::Engine::Haptics::RecordingHaptics>();
  // Declared ahead of the factory and the pool, which are both given it; members are destroyed in
  // reverse order, so the log outlives them.
  TW::RH::Engine::Log log;
  TW::RH::Engine::Tasks::CancellationSource owner;
  std::shared_ptr<SL::LevelBuilder::LazyAssetFactory> factory;
  std::shared_ptr<Pool> pool;
  std::shared_ptr<CL::BattleLogic::ActiveEffects::ActiveEffectsManager> effects;
  std::shared_ptr<CL::BattleLogic::Enemies::EnemyCommonData> common =
      std::make_shared<CL::BattleLogic::Enemies::EnemyCommonData>();
  std::vector<std::shared_ptr<TestEnemy>> models;
  std::unique_ptr<EnemyJournal> enemyJournal;
  // Belongs to the scene's world, not to the bed, and is null until the constructor has created
  // it.
  TestBattleUi* ui = nullptr;
  SL::Haptic::HapticController* haptic = nullptr;
};

}  // namespace TW::RH::Tests::Enemies
