// The battle scene of a played session, with the stat upgrades the ultimate reads, the active effects the
// hero's areas apply and the enemies the stage spawns, and a journal of the
// records the ultimate raises: "Attack +10", "ReloadCharacterEvent", "StartUltimateAbility" and
// "StopUltimateAbility".
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectsManager.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsManager.h"
#include "CoreLogic/Characters/CharactersEvents.h"
#include "Engine/Animation/AnimationSet.h"
#include "ScenicLogic/Battle/Abilities/AbilitiesEvents.h"
#include "ScenicLogic/Battle/Abilities/UltimateAbility.h"
#include "ScenicLogic/Battle/DamageEffect/EffectsBuilder.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/BattleSceneBed.h"
#include "ScenicLogic/ManagerBed.h"
#include "ScenicLogic/SceneEffectServices.h"

namespace TW::RH::Tests::Ultimate {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::BattleLogic::UpgradeStats::UpgradeType;

class UltimateJournal final : public CL::Events::Receiver {
 public:
  explicit UltimateJournal(CL::Events::EventManager& bus) {
    bus.SubscribeTo<&UltimateJournal::OnStat>(this);
    bus.SubscribeTo<&UltimateJournal::OnReload>(this);
    bus.SubscribeTo<&UltimateJournal::OnStart>(this);
    bus.SubscribeTo<&UltimateJournal::OnStop>(this);
  }
  std::vector<std::string> lines;

 private:
  void OnStat(const CL::BattleLogic::UpgradeStats::Events::StatsUpgradedEvent& e) {
    lines.push_back(fmt::format("{} {:+g} {}", TW::RH::Common::EnumToString(e.Type), e.Value, e.Level));
  }
  void OnReload(const CL::Characters::ReloadCharacterEvent&) { lines.push_back("ReloadCharacterEvent"); }
  void OnStart(const SL::Battle::Abilities::StartUltimateAbility&) {
    lines.push_back("StartUltimateAbility");
  }
  void OnStop(const SL::Battle::Abilities::StopUltimateAbility&) { lines.push_back("StopUltimateAbility"); }
};

class UltimateBed : public Hero::BattleSceneBed {
 public:
  UltimateBed() {
    upgrades = std::make_shared<CL::BattleLogic::UpgradeStats::UpgradeStatsManager>(
        session.provider->GetRequiredService<CL::StateLoading::IStateProvider>(), nullptr, session.bus,
        std::make_shared<const CL::BattleLogic::UpgradeStats::UpgradeStatsDataContainer>(), nullptr,
        CL::Container::LazyDependency<CL::BattleLogic::BattleManager>(session.provider));
    scene.services.AddInstance(upgrades);
    scene.services.AddInstance(
        session.provider->GetRequiredService<CL::BattleLogic::ActiveEffects::ActiveEffectsManager>());
    scene.services.AddInstance(Enemies::NewSpawnState(scene));
    scene.services.AddInstance(
        std::make_shared<TW::RH::Engine::Animation::AnimationSetLibrary>(*scene.resources));
    scene.Install();
    // The stage's characters carry effect holders, which build the visible side of every effect applied.
    SL::Battle::DamageEffect::RegisterDamageEffects(SceneEffectServices());
  }
  // The battle as played, without the level-up choices: a level gained by a kill would pause the stage
  // under the level-up window while the tests watch the battle itself.
  void LoadBattle() {
    BattleSceneBed::LoadBattle();
    if (auto* levelUps =
            scene.world.FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
                true))
      levelUps->Destroy();
  }
  // Steps until the stage holds `count` enemies; fails after ten seconds.
  [[nodiscard]] std::vector<SL::Battle::Entities::Enemies::EnemyController*> WaitForEnemies(size_t count) {
    auto* manager = SL::Battle::Entities::Enemies::EnemiesManager::Instance();
    for (int frame = 0; frame < 600 && manager->Enemies().size() < count; ++frame) scene.loop.Step();
    EXPECT_GE(manager->Enemies().size(), count);
    const auto enemies = manager->Enemies();
    return {enemies.begin(), enemies.end()};
  }
  [[nodiscard]] CL::Characters::PlayerCharacter& Player() const { return *session.battle->Player(); }
  // A stage enemy ("mob_a") placed at `position`; fails after ten frames.
  SL::Battle::Entities::Enemies::EnemyController& Spawn(const TW::RH::Common::Vector3& position) {
    auto task =
        SL::Battle::Entities::Enemies::EnemiesManager::Instance()->SpawnAsync("mob_a", position, 1.0f);
    for (int frame = 0; frame < 10 && !task.IsDone(); ++frame) scene.loop.Step();
    SL::Battle::Entities::Enemies::EnemyController* enemy = task.Result();
    if (enemy == nullptr) throw std::runtime_error("the stage spawned nothing");
    enemy->GetTransform().SetPosition(position);
    return *enemy;
  }

  std::shared_ptr<CL::BattleLogic::UpgradeStats::UpgradeStatsManager> upgrades;
  UltimateJournal records{*session.bus};
};

}  // namespace TW::RH::Tests::Ultimate
