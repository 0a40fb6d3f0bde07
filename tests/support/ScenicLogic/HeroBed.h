// The hero's view on a presentation test world: the packed hero template, bound to a rules-side hero
// built over the battle fakes, with stand-ins for the companions other parts of the battle build
// (shooting, animation, effects, enemies) that record what the hero asks of them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/BattleTestBed.h"
#include "Engine/EngineComponents.h"
#include "Engine/InputAxes.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/SceneLoader.h"
#include "Engine/Template.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/UI/InputSources.h"
#include "ScenicLogic/Battle/UI/Joystick.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/WorldEvents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Hero {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using SL::Battle::Player::PlayerController;
using TW::RH::Common::Vector2;
using TW::RH::Common::Vector3;

// A source steered by the test.
struct ScriptedSource final : SL::Battle::Player::IPlayerInputSource {
  bool IsPressed() const override { return pressed; }
  bool IsActive() const override { return active; }
  float Vertical() const override { return vertical; }
  float Horizontal() const override { return horizontal; }
  void Show() override { calls.push_back("show"); }
  void Hide() override { calls.push_back("hide"); }
  // Only noted down: the held direction stays in force until the test calls Release.
  void Reset() override { calls.push_back("reset"); }

  void Hold(float x, float z) {
    // Takes ground axes: x becomes the horizontal value and z the vertical one. The values pass
    // through unscaled, so Hold(1, 1) is a stick of length about 1.41.
    pressed = active = true;
    horizontal = x;
    vertical = z;
  }
  void Release() {
    pressed = active = false;
    horizontal = vertical = 0.0f;
  }

  bool pressed = false;
  bool active = false;
  float vertical = 0.0f;
  float horizontal = 0.0f;
  std::vector<std::string> calls;
};

// Shooting that only records: its target is whatever the enemies stand-in answers.
class FakeShooting final : public TW::RH::Engine::Component,
                           public SL::Battle::Player::IPlayerShootingController {
 public:
  // HeroTemplate writes this same name into the template, and the loader finds the registered
  // component by it; change both together.
  static constexpr std::string_view kFullTypeName = "Tests.FakeShooting";
  void Initialize(PlayerController&, const std::shared_ptr<CL::Characters::IPlayerCharacter>&,
                  const CL::Characteristics::CharacteristicsManager& characteristics) override {
    // Read once when the hero is bound, so a later change of the characteristic does not show
    // here.
    range = characteristics.AttackRange();
    calls.push_back("initialize");
  }
  float AttackRange() const override { return range; }
  // The offset is added in world axes and does not turn with the hero.
  Vector3 EmitPosition() override { return GetTransform().Position() + Vector3(0, 1, 0.5f); }
  void SetTarget(SL::Battle::Characters::CharacterController* value) override {
    target = value;
    // Counts every call, including one that clears the target or names the same one again.
    ++targetChoices;
  }
  void StartShooting() override { shooting = true; }
  void StopDisposable() override { shooting = false; }
  bool InRange() const override { return target != nullptr; }

  float range = 0.0f;
  SL::Battle::Characters::CharacterController* target = nullptr;
  int targetChoices = 0;
  bool shooting = false;
  std::vector<std::string> calls;
};

// Turns each animation request into a word in one list, so a test can compare the order of states
// without any real animation playing.
class FakeAnimation final : public TW::RH::Engine::Component,
                            public SL::Battle::Player::IPlayerAnimationController {
 public:
  static constexpr std::string_view kFullTypeName = "Tests.FakeAnimation";
  void SetIdle() override { Note("idle"); }
  void SetRun() override { Note("run"); }
  void SetDead() override { Note("dead"); }
  void Revive() override { Note("revive"); }
  void SetSpawn() override { Note("spawn"); }
  void SetMoveDirection(float h, float v) override { direction = {h, v}; }

  // Consecutive repeats are kept once, so a step loop reads as its changes.
  void Note(const std::string& what) {
    // Idle, run, run, idle is kept as idle, run, idle: a state returns to the list once another
    // has come between.
    if (calls.empty() || calls.back() != what) calls.push_back(what);
  }
  std::vector<std::string> calls;
  Vector2 direction{0.0f};
};

// The hero's effects: a resurrection that finishes when the test says so.
class FakeHeroFx final : public SL::Battle::Characters::CharacterFxController,
                         public SL::Battle::Player::IPlayerFxController {
 public:
  static constexpr std::string_view kFullTypeName = "Tests.FakeHeroFx";
  void OnDamageReceived(CL::Equipment::WeaponType weaponType) override { hits.push_back(weaponType); }
  void Init(bool value) override { calls.push_back(value ? "dust on" : "dust off"); }
  void ShowHeal() override { calls.push_back("heal"); }
  void ShowResurrection(std::function<void()> finished) override {
    calls.push_back("resurrection");
    // In the instant case the callback runs inside this call, so the hero's rise continues before
    // ShowResurrection returns. Otherwise it waits in pendingRise, and the rise stays unfinished
    // until the test calls it.
    if (instantResurrection) {
      finished();
    } else {
      pendingRise = std::move(finished);
    }
  }
  void ShowLevelUp() override { calls.push_back("level up"); }
  void ShowUltimateEffect() override { calls.push_back("ultimate on"); }
  void HideUltimateEffect() override { calls.push_back("ultimate off"); }

  bool instantResurrection = true;
  // Empty until a resurrection has been held back; calling it before then throws
  // std::bad_function_call.
  std::function<void()> pendingRise;
  std::vector<std::string> calls;
  std::vector<CL::Equipment::WeaponType> hits;
};

// A plain character view, standing in for an enemy's.
class ProbeView final : public SL::Battle::Characters::CharacterControllerOf<CL::Characters::ICharacter> {
 public:
  static constexpr std::string_view kFullTypeName = "Tests.ProbeView";
};

// Answers one enemy within its range of the asking point.
class FakeEnemies final : public TW::RH::Engine::Component, public SL::Battle::Player::IEnemiesManager {
 public:
  void Initialize(PlayerController& value) override { hero = &value; }
  PlayerController* hero = nullptr;
  SL::Battle::Characters::CharacterController* GetClosestEnemy(const Vector3& position,
                                                               float range) override {
    // Counted before the check for an enemy, so a test can see that the hero searched even when
    // there was nobody to find.
    ++queries;
    lastRange = range;
    if (enemy == nullptr) return nullptr;
    const Vector3 d = enemy->GetTransform().Position() - position;
    // Compares squared distances on the ground and ignores height, with the limit included: an
    // enemy at offset (3, 7, 4) gives 9 + 16 = 25 and is found at range 5.
    return d.x * d.x + d.z * d.z <= range * range ? enemy : nullptr;
  }
  // Set by the test and not owned here; null means that every search comes back empty.
  SL::Battle::Characters::CharacterController* enemy = nullptr;
  int queries = 0;
  float lastRange = 0.0f;
};

// Writes down the bus records the hero scenario is about.
class BusJournal final : public CL::Events::Receiver {
 public:
  // HeroBed does not create this journal. A test makes one over the scene's bus, and it hears only
  // what is sent after that, so make it before Start to catch the hero's first events.
  explicit BusJournal(CL::Events::EventManager& bus) {
    bus.SubscribeTo<&BusJournal::OnDeath>(this);
    bus.SubscribeTo<&BusJournal::OnRiseStarted>(this);
    bus.SubscribeTo<&BusJournal::OnRiseFinished>(this);
    bus.SubscribeTo<&BusJournal::OnJoystick>(this);
    bus.SubscribeTo<&BusJournal::OnStageLoaded>(this);
    bus.SubscribeTo<&BusJournal::OnGameLoaded>(this);
    bus.SubscribeTo<&BusJournal::OnShowWindow>(this);
  }
  // All kinds of event share this list, so the order between a death, a rise and a window can be
  // checked directly.
  std::vector<std::string> lines;

 private:
  void OnDeath(const CL::BattleLogic::Events::PlayerDeath& e) { lines.push_back("PlayerDeath " + e.EnemyId); }
  void OnRiseStarted(const SL::Battle::PlayerRiseStarted&) { lines.push_back("PlayerRiseStarted"); }
  void OnRiseFinished(const SL::Battle::PlayerRiseFinished&) { lines.push_back("PlayerRiseFinished"); }
  void OnJoystick(const SL::Battle::JoystickEventData& e) {
    lines.push_back(std::string("JoystickEventData ") + (e.IsActive ? "on" : "off"));
  }
  void OnStageLoaded(const SL::StageLoadedEvent&) { lines.push_back("StageLoadedEvent"); }
  void OnGameLoaded(const SL::GameLoaded&) { lines.push_back("GameLoaded"); }
  void OnShowWindow(const SL::Battle::BattleShowWindowEvent& e) {
    // An event without window data is written as "BattleShowWindowEvent none" instead of being
    // followed through a null pointer.
    lines.push_back(std::string("BattleShowWindowEvent ") +
                    (e.windowData ? std::string(e.windowData->WindowName()) : "none"));
  }
};

// The packed hero template with the stand-ins the test asks for, made still inactive; `Start` binds
// the rules-side hero (as the stage loader does), then activates him.
// Which stand-ins the hero gets.
struct HeroParts {
  bool shooting = true;
  bool animation = true;
  bool fx = true;
};

class HeroBed {
 public:
  using Parts = HeroParts;

  // HeroParts has to stay outside this class: a nested struct's default member values cannot be
  // used in a default argument while the enclosing class is still incomplete.
  explicit HeroBed(Parts parts = {}) {
    TW::RH::Engine::Physics::LoadPhysicsSettings(*scene.resources, "Settings/Physics", scene.world.Layers(),
                                                 scene.world.GetPhysics());
    SL::Common::Layers::Use(scene.world.Layers());
    scene.components->Register<FakeShooting>();
    scene.components->Register<FakeAnimation>();
    scene.components->Register<FakeHeroFx>();
    scene.services.AddInstance(axes);
    scene.Install();
    // Puts the rules and the scene on one bus, so events from either side reach the same
    // listeners. This and the move speed are set before Start makes the hero from the rules.
    rules.bus = scene.bus;
    rules.equipment->stats[CL::Stats::Stat::MoveSpeed] = 4.0f;
    loader = std::make_unique<TW::RH::Engine::SceneLoader>(scene.world, *scene.components, *scene.resources);
    enemies = &scene.world.CreateGameObject("Enemies").AddComponent<FakeEnemies>();
    holder = &scene.world.CreateGameObject("Holder");
    // Switched off before the hero is placed under it, so his components do not become active
    // while he still has no rules-side hero.
    holder->SetActive(false);
    heroObject = &loader->Instantiate(HeroTemplate(parts), &holder->GetTransform());
    view = heroObject->GetComponent<PlayerController>();
    shooting = heroObject->GetComponent<FakeShooting>();
    animation = heroObject->GetComponent<FakeAnimation>();
    fx = heroObject->GetComponent<FakeHeroFx>();
  }

  // The packed template with the stand-ins added to the hero's root.
  [[nodiscard]] static TW::RH::Engine::Template HeroTemplate(Parts parts) {
    TW::RH::Engine::Template made{"Tests/Hero", ReadHeroTemplate()};
    auto& components = made.root["components"];
    if (parts.shooting) components.push_back({{"type", "Tests.FakeShooting"}});
    if (parts.animation) components.push_back({{"type", "Tests.FakeAnimation"}});
    if (parts.fx) {
      components.push_back({{"type", "Tests.FakeHeroFx"}, {"id", "fx"}});
      for (auto& component : components)
        if (component["type"] == PlayerController::kFullTypeName)
          component["fields"]["characterFxController"] = {{"ref", "fx"}};
    }
    return made;
  }
  [[nodiscard]] static nlohmann::ordered_json ReadHeroTemplate() {
    std::ifstream file(ContentDir() / "Templates/Heroes/hero_1_default.json");
    // A missing or broken file makes the parse throw, so the bed fails at construction rather than
    // with an empty hero.
    return nlohmann::ordered_json::parse(file);
  }

  // Binds the hero and activates him; `withInput` gives him the scripted source.
  void Start(bool withInput = true) {
    // Model, enemies and input are all in place before the holder is activated, so the hero's
    // first active frame already finds them.
    hero = rules.MakeHero();
    view->Initialize(hero, *rules.characteristics);
    view->SetEnemiesManager(enemies);
    if (withInput) view->SetPlayerInput(input);
    holder->SetActive(true);
  }

  [[nodiscard]] Vector3 Position() const { return heroObject->GetTransform().Position(); }
  // Usable only after Start, as `hero` is null until then.
  [[nodiscard]] CL::Characteristics::HealthCharacteristic& Health() const {
    return *hero->HealthCharacteristic();
  }

  // Declared first and so destroyed last: the loader is built over this scene, and the plain
  // pointers below refer to objects in its world.
  ScenicTestWorld scene{ContentDir()};
  std::shared_ptr<TW::RH::Engine::InputAxes> axes = std::make_shared<TW::RH::Engine::InputAxes>();
  Battle::BattleTestBed rules;
  std::unique_ptr<TW::RH::Engine::SceneLoader> loader;
  TW::RH::Engine::GameObject* holder = nullptr;
  TW::RH::Engine::GameObject* heroObject = nullptr;
  PlayerController* view = nullptr;
  FakeShooting* shooting = nullptr;
  FakeAnimation* animation = nullptr;
  FakeHeroFx* fx = nullptr;
  std::shared_ptr<CL::Characters::PlayerCharacter> hero;
  FakeEnemies* enemies = nullptr;
  // The same object is in the list given to `input` below, so steering it from the test steers the
  // hero. It must stay declared before `input`, whose initialiser uses it.
  std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
  std::shared_ptr<SL::Battle::Player::PlayerInput> input = std::make_shared<SL::Battle::Player::PlayerInput>(
      std::vector<std::shared_ptr<SL::Battle::Player::IPlayerInputSource>>{source});
};

}  // namespace TW::RH::Tests::Hero
