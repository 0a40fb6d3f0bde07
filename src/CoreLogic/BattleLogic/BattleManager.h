// Owns the hero's one persistent battle session: starts it once (in "chapter_1" on a new device) or
// restores it at every later start, builds the session's systems over its saved record, routes the
// ability choices of the windows, credits the loot of kills and reacts to the hero's level-ups, deaths
// and rises. Every roll of the session draws from one generator seeded from the saved seed.
//
// Systems that are built elsewhere are looked up when the session is initialised; one that is not
// registered is left out with a warning and the session goes on without it. Abilities taken in the
// session are applied again after a restore and after every rebuild of the equipment abilities, without
// being recorded again, so that the session survives a restart whole.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Signal.h"
#include "Common/SystemRandom.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/BattleLogic/AbilityHolder.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectsManager.h"
#include "CoreLogic/BattleLogic/BattleData.h"
#include "CoreLogic/BattleLogic/BattleRewardsSystem.h"
#include "CoreLogic/BattleLogic/EnemyFactory.h"
#include "CoreLogic/BattleLogic/IBattleManager.h"
#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/BattleLogic/LuckyWheel/LuckyWheelType.h"
#include "CoreLogic/BattleLogic/PetsSystem.h"
#include "CoreLogic/BattleLogic/ProjectilesSystem.h"
#include "CoreLogic/Chapters/IChaptersManager.h"
#include "CoreLogic/Characteristics/CharacteristicsManager.h"
#include "CoreLogic/Characteristics/PlayerCharacteristicsSystem.h"
#include "CoreLogic/Characters/CharactersManager.h"
#include "CoreLogic/Characters/PlayerCharacter.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Currency/BattleCurrencySystem.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Equipment/IEquipmentManager.h"
#include "CoreLogic/Heroes/IHeroesManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Loot/Loot.h"
#include "CoreLogic/Loot/LootSystem.h"
#include "CoreLogic/ResistSystem/MobsResistancesManager.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/Talents/ITalentManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/Tutorial/ITutorialManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Meta::StageReward {
class StageRewardManager;
}

namespace TW::RH::CoreLogic::BattleLogic {
struct BattleManagerState;
class BattleInventorySystem;
class BossFightSystem;
class LevelUpSystem;
}  // namespace TW::RH::CoreLogic::BattleLogic
namespace TW::RH::CoreLogic::BattleLogic::Abilities {
class AbilitySystem;
class RewardApplier;
}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
namespace TW::RH::CoreLogic::BattleLogic::LuckyWheel {
class LuckyWheelSystem;
struct LuckyWheelWorkResult;
}  // namespace TW::RH::CoreLogic::BattleLogic::LuckyWheel
namespace TW::RH::CoreLogic::BattleLogic::NpcManagement {
class AngelSystem;
class DemonSystem;
class EngineerSystem;
class NpcControlSystem;
}  // namespace TW::RH::CoreLogic::BattleLogic::NpcManagement

namespace TW::RH::CoreLogic {
extern template class StateManager<BattleLogic::BattleManagerState>;
}

namespace TW::RH::CoreLogic::BattleLogic {

class EngineerManager;

class BattleManager final : public StateManager<BattleManagerState>,
                            public IBattleManager,
                            public IBattleProgression {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::BattleManager;
  // The chapter of a first session.
  static constexpr std::string_view kFirstChapterId = "chapter_1";
  // The shield every rise ends with.
  static constexpr std::string_view kRiseEffectId = "damage_defence_single_use";
  // Called once when an asynchronous step has ended: none, or its failure.
  using Done = std::function<void(std::exception_ptr)>;

  // The session's collaborators, looked up at the first initialisation.
  struct Services {
    Container::LazyDependency<Chapters::IChaptersManager> Chapters;
    Container::LazyDependency<Abilities::AbilitiesManager> Abilities;
    Container::LazyDependency<ActiveEffects::ActiveEffectsManager> ActiveEffects;
    Container::LazyDependency<Characteristics::CharacteristicsManager> Characteristics;
    Container::LazyDependency<Items::ItemsManager> Items;
    Container::LazyDependency<Heroes::IHeroesManager> Heroes;
    Container::LazyDependency<Equipment::IEquipmentManager> Equipment;
    Container::LazyDependency<Tutorial::ITutorialManager> Tutorial;
    Container::LazyDependency<Characters::CharactersManager> Characters;
    Container::LazyDependency<Loot::LootSystem> Loot;
    Container::LazyDependency<Defaults::DefsManager> Defs;
    Container::LazyDependency<ResistSystem::MobsResistancesManager> Resistances;
    Container::LazyDependency<Talents::ITalentManager> Talents;
    Container::LazyDependency<const Configurations::MainConfig> Config;
    Container::LazyDependency<const TimeManagement::TimeTool> Time;
    Container::LazyDependency<BattleLogic::EngineerManager> Engineer;
    Container::LazyDependency<Meta::StageReward::StageRewardManager> StageRewards;

    [[nodiscard]] static Services From(const std::weak_ptr<Container::IServiceProvider>& provider) {
      return {Container::LazyDependency<Chapters::IChaptersManager>(provider),
              Container::LazyDependency<Abilities::AbilitiesManager>(provider),
              Container::LazyDependency<ActiveEffects::ActiveEffectsManager>(provider),
              Container::LazyDependency<Characteristics::CharacteristicsManager>(provider),
              Container::LazyDependency<Items::ItemsManager>(provider),
              Container::LazyDependency<Heroes::IHeroesManager>(provider),
              Container::LazyDependency<Equipment::IEquipmentManager>(provider),
              Container::LazyDependency<Tutorial::ITutorialManager>(provider),
              Container::LazyDependency<Characters::CharactersManager>(provider),
              Container::LazyDependency<Loot::LootSystem>(provider),
              Container::LazyDependency<Defaults::DefsManager>(provider),
              Container::LazyDependency<ResistSystem::MobsResistancesManager>(provider),
              Container::LazyDependency<Talents::ITalentManager>(provider),
              Container::LazyDependency<const Configurations::MainConfig>(provider),
              Container::LazyDependency<const TimeManagement::TimeTool>(provider),
              Container::LazyDependency<BattleLogic::EngineerManager>(provider),
              Container::LazyDependency<Meta::StageReward::StageRewardManager>(provider)};
    }
  };

  BattleManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                std::shared_ptr<Currency::CurrencyManager> currency, Services services);
  ~BattleManager() override;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // A new session: a fresh record (seed from the tick count) replaces the saved one and is registered;
  // after the initialisation BattleStartedEvent (chapter, mode) is raised and the save hooks run.
  void StartNewBattleAsync(const std::string& chapterId, int32_t mode, Done done);
  // The saved session: a hero who was rising comes back with his base health, not rising; after the
  // initialisation he has his saved lives back (see RestoreLives), the save hooks run, he is healed to his
  // maximum and `callback` (may be empty) runs.
  void RestoreSessionAsync(std::function<void()> callback, Done done);
  // Builds the session's systems over the record; the chapter's data is awaited. A failure reaches
  // `done` and leaves the session uninitialised; so does a missing level track ("data can't be null.").
  void InitBattleAsync(Done done);

  // A chosen ability, applied through the system of its holder; nothing before the initialisation.
  void SelectAbility(const std::string& abilityId, AbilityHolder holder);
  void DeclineAbility(AbilityHolder holder);
  // The current offer of a holder: the tutorial's fixed list in its first session, else the holder's
  // offer system's (none when it has none or cannot offer).
  [[nodiscard]] std::optional<std::vector<std::string>> GenerateRandomAbilities(AbilityHolder holder);
  // The offer of the level-up, angel, demon or engineer system without the tutorial's list and without
  // the save hooks; none when that system cannot offer (or before the initialisation).
  [[nodiscard]] std::optional<std::vector<std::string>> GenerateRandomLevelUpAbilities();
  [[nodiscard]] std::optional<std::vector<std::string>> GenerateRandomAngelAbilities();
  [[nodiscard]] std::optional<std::vector<std::string>> GenerateRandomDemonAbilities();
  [[nodiscard]] std::optional<std::vector<std::string>> GenerateRandomBattleMasterAbilities();
  // Forgets the pending level-up offer, so that the next request draws a new one.
  void ResetAbilitiesGeneration();
  // One available ability of the chapter, picked uniformly in one pass; none before the initialisation.
  [[nodiscard]] const Abilities::AbilityData* GenerateRandomAbility();
  // The session chapter's row of the monster; none for a monster the chapter does not list (or before
  // the chapter's data is there). Kept alive with the chapter's data.
  [[nodiscard]] std::shared_ptr<const Chapters::MonsterStageData> GetEnemyData(
      const std::string& enemyId) const;
  [[nodiscard]] int32_t GetBossTotalHealth() const { return 0; }
  // The current stage ended: StageCompleted, the chapter's progress raised to the stage's number, the
  // engineer's chance, the boss fight's end and its reward.
  void CompleteStage();
  // Takes the chapter's run on to the stage its progress has reached (the one after a completed stage);
  // the session and its systems stay. The scene is rebuilt afterwards by the caller. `done` gets the
  // failure of the level's loading, if any; the current stage is then kept.
  void LoadNextStageAsync(Done done);
  void StartStageReloading() { isChapterLoaded_ = false; }
  // The current stage is built: the offering characters' requests of the stage, the boss fight's
  // start, then StageLoaded.
  void OnStageLoaded();
  // Experience to the level track and the eight currencies to the wallet under `sourceName`; the
  // resource rate scales experience, soft and hero-progress currency.
  void ApplyLoot(const Loot::Loot& loot, const std::string& sourceName);
  void CollectNpcLoot(int32_t softAmount, int32_t experience);
  // The fortune teller's wheel of that kind (the pending one when it is saved), then the save hook;
  // none before the initialisation.
  [[nodiscard]] std::shared_ptr<const LuckyWheel::LuckyWheelWorkResult> GenerateLuckyWheelWorkResult(
      LuckyWheel::LuckyWheelType type);
  // Applies the wheel's prize when it is the last wheel produced, then the save hook.
  void OnLuckyWheelFinished(const LuckyWheel::LuckyWheelWorkResult& result);
  // The visit is over: the saved wheel is forgotten, so the next one is drawn anew.
  void OnLuckyWheelClosed();
  void RevivePlayer();
  void OnReviveOffered();
  // The equipment rebuild, in this order: ResetAbilities, ApplyDefaultCharacterAbilities,
  // ApplyAbilitiesFromEquipment (which ends by applying the taken abilities again). Every initialisation
  // ends with it too. A worn item's ability is given in full once a session; later rebuilds give only its
  // lasting effects, so that its heals and extra lives do not grow with them.
  void ResetAbilities();
  void ApplyDefaultCharacterAbilities();
  void ApplyAbilitiesFromEquipment();
  [[nodiscard]] const std::optional<std::string>& GetNpcType() const;
  void Dispose() override;

  [[nodiscard]] const std::shared_ptr<BattleManagerState>& State() const { return state_; }
  [[nodiscard]] bool HasSavedSession() const;
  [[nodiscard]] std::string CurrentChapterId() const;
  [[nodiscard]] bool CanRestoreSession() const;
  [[nodiscard]] bool HasSpawnOnEntry() const;
  void SetHasSpawnOnEntry(bool value) { hasEntrySpawn_ = value; }
  [[nodiscard]] float ResourceRate() const;
  void SetResourceRate(float value);
  [[nodiscard]] bool IsChapterLoaded() const { return isChapterLoaded_; }
  [[nodiscard]] bool HasInitBattle() const { return hasInitBattle_; }
  [[nodiscard]] const std::shared_ptr<const BattleData>& ActualBattleData() const { return battleData_; }
  // The first stage of the chapter's data; none without one.
  [[nodiscard]] const BattleStageData* CurrentStageData() const;
  [[nodiscard]] int32_t CurrentStage() const { return 0; }
  [[nodiscard]] const std::shared_ptr<Characters::PlayerCharacter>& Player() const { return player_; }
  [[nodiscard]] Currency::BattleCurrencySystem* CurrencySystem() const { return currencySystem_.get(); }
  [[nodiscard]] Abilities::AbilitySystem* AbilitySystem() const { return abilitySystem_.get(); }
  [[nodiscard]] BattleInventorySystem* InventorySystem() const { return inventorySystem_.get(); }
  // The session's systems; none before the initialisation (or without their collaborators).
  [[nodiscard]] Characters::Progression* Progression() const { return progression_.get(); }
  [[nodiscard]] BattleLogic::LevelUpSystem* LevelUpSystem() const { return levelUpSystem_.get(); }
  [[nodiscard]] BattleLogic::BattleRewardsSystem* BattleRewardsSystem() const {
    return battleRewardsSystem_.get();
  }
  [[nodiscard]] TamberWorks::EnemyFactory* EnemyFactory() const { return enemyFactory_.get(); }
  [[nodiscard]] NpcManagement::AngelSystem* AngelSystem() const { return angelSystem_.get(); }
  [[nodiscard]] NpcManagement::DemonSystem* DemonSystem() const { return demonSystem_.get(); }
  [[nodiscard]] NpcManagement::EngineerSystem* EngineerSystem() const { return engineerSystem_.get(); }
  [[nodiscard]] NpcManagement::NpcControlSystem* NpcControl() const { return npcControl_.get(); }
  [[nodiscard]] LuckyWheel::LuckyWheelSystem* LuckyWheelSystem() const { return luckyWheelSystem_.get(); }
  [[nodiscard]] BattleLogic::BossFightSystem* BossFightSystem() const { return bossFightSystem_.get(); }
  [[nodiscard]] BattleLogic::PetsSystem* PetsSystem() const { return petsSystem_.get(); }

  // IBattleProgression: the level of the session's track (0 before the initialisation), and its rises.
  [[nodiscard]] int32_t ProgressionLevel() const override { return progression_ ? progression_->Level() : 0; }
  [[nodiscard]] int32_t ProgressionMaxLevel() const override {
    return progression_ ? progression_->MaxLevel() : 0;
  }
  [[nodiscard]] Signal<int32_t>& LevelUp() override { return levelUp_; }
  [[nodiscard]] Signal<>& StageLoaded() { return stageLoaded_; }

  // IBattleManager.
  [[nodiscard]] const std::shared_ptr<TW::RH::Common::SystemRandom>& Random() const override {
    return random_;
  }
  // Made with the manager and kept for its whole life: characters keep the pools they were built with,
  // across every initialisation of the session.
  [[nodiscard]] IProjectilesSystem* ProjectilesSystem() override { return projectilesSystem_.get(); }
  [[nodiscard]] Signal<>& StageCompleted() override { return stageCompleted_; }
  [[nodiscard]] BattleLogic::CheatManager& CheatManager() override;

  // The notification the level-up system raises after each choice; the hero heals on it.
  [[nodiscard]] Signal<>& LevelUpCompleted() { return levelUpCompleted_; }

 protected:
  void CreateNewState() override;

 private:
  void FinishInit(std::shared_ptr<const BattleData> battleData);
  void BuildPlayer();
  void ReapplyTakenAbilities();
  void BuildEnemyFactory();
  void BuildPetsSystem();
  void BuildLevelUpSystem();
  void BuildOfferingCharacters();
  [[nodiscard]] bool TutorialChoice() const;
  void OnAbilityApplied(const Abilities::AbilityData& data);
  void OnProgressionLevelUp(int32_t level);
  void OnPlayerRiseFinished();
  void HealToMax();
  // Lives are spent in the session and kept in the save, and the taken abilities applied again at a
  // restart give none back: the hero gets `saved` lives, at least 1 (a restored hero is alive) and at most
  // 1 plus the extra lives of the recorded taken and worn items' abilities (saves written while every
  // rebuild added a life hold more).
  void RestoreLives(int32_t saved);

  std::shared_ptr<Currency::CurrencyManager> currency_;
  Services services_;

  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
  std::shared_ptr<const BattleData> battleData_;
  std::unique_ptr<Characters::Progression> progression_;
  std::shared_ptr<Characteristics::PlayerCharacteristicsSystem> characteristicsSystem_;
  std::shared_ptr<Characters::PlayerCharacter> player_;
  std::unique_ptr<Currency::BattleCurrencySystem> currencySystem_;
  std::unique_ptr<Abilities::AbilitySystem> abilitySystem_;
  std::unique_ptr<Abilities::RewardApplier> rewardApplier_;
  std::unique_ptr<BattleInventorySystem> inventorySystem_;
  std::unique_ptr<TamberWorks::EnemyFactory> enemyFactory_;
  std::unique_ptr<BattleLogic::PetsSystem> petsSystem_;
  std::unique_ptr<BattleLogic::BattleRewardsSystem> battleRewardsSystem_;
  std::unique_ptr<BattleLogic::LevelUpSystem> levelUpSystem_;
  std::unique_ptr<NpcManagement::AngelSystem> angelSystem_;
  std::unique_ptr<NpcManagement::DemonSystem> demonSystem_;
  std::unique_ptr<NpcManagement::EngineerSystem> engineerSystem_;
  std::unique_ptr<LuckyWheel::LuckyWheelSystem> luckyWheelSystem_;
  std::unique_ptr<NpcManagement::NpcControlSystem> npcControl_;
  std::unique_ptr<BattleLogic::BossFightSystem> bossFightSystem_;
  std::unique_ptr<BattleLogic::CheatManager> cheatManager_;
  std::unique_ptr<BattleLogic::ProjectilesSystem> projectilesSystem_;

  bool hasInitBattle_ = false;
  bool hasEntrySpawn_ = false;
  // The worn items' abilities given in full (single-use effects too) in this session, once per item.
  std::vector<std::string> equipmentGivenInFull_;
  bool isChapterLoaded_ = false;
  Signal<int32_t> levelUp_;
  Signal<> stageCompleted_;
  Signal<> stageLoaded_;
  Signal<> levelUpCompleted_;
  std::vector<Connection> sessionConnections_;
  // Bumped by every initialisation, so that the data of an earlier one arriving late is dropped.
  uint64_t initGeneration_ = 0;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
