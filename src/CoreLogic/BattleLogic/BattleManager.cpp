/*
 * Runs one battle session on top of a saved state record: it builds the session's systems, passes
 * ability choices, loot and stage changes to them, and saves after changes. Starting or restoring
 * a session leads to InitBattleAsync, which fetches battle data, and then to FinishInit, which
 * replaces the previous session's systems in dependency order. The systems work directly on parts
 * of the shared record and draw from one seeded generator. Once a session is ready, a stage goes
 * through CompleteStage, LoadNextStageAsync and OnStageLoaded, in that order. Optional services
 * are looked up at use, and a missing one leaves its part of the session out.
 */
#include "CoreLogic/BattleLogic/BattleManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Common/MathUtils.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitySystem.h"
#include "CoreLogic/BattleLogic/BattleInventorySystem.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/BossFightSystem.h"
#include "CoreLogic/BattleLogic/EngineerManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/BattleLogic/LevelUpSystem.h"
#include "CoreLogic/BattleLogic/LuckyWheel/LuckyWheelSystem.h"
#include "CoreLogic/BattleLogic/NpcManagement/AngelSystem.h"
#include "CoreLogic/BattleLogic/NpcManagement/EngineerSystem.h"
#include "CoreLogic/BattleLogic/NpcManagement/NpcControlSystem.h"
#include "CoreLogic/Common/RandomSelectUtils.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Meta/StageReward/StageRewardManager.h"
#include "CoreLogic/SharedTime.h"

namespace TW::RH::CoreLogic {
// Explicit instantiation: the base class members for this state type are generated in this
// translation unit.
template class StateManager<BattleLogic::BattleManagerState>;
}

namespace TW::RH::CoreLogic::BattleLogic {

namespace {
// The stage an offer is made on, so that a character whose offer was decided there stays away when the
// stage is loaded again.
int32_t OfferStage(const BattleStageData* stage) {
  // With no stage loaded the offer systems receive 0.
  return stage != nullptr ? stage->StageData.ID : 0;
}

// Delivers the result of an asynchronous step. A null failure means success. With a callback the
// failure is handed over as a value; with success and no callback nothing happens.
void Finish(const BattleManager::Done& done, std::exception_ptr failure) {
  if (done) {
    done(std::move(failure));
  } else if (failure) {
    // Nobody is there to receive the failure, so it is thrown on the stack of whoever ran the
    // completion instead of being lost.
    std::rethrow_exception(failure);
  }
}

}  // namespace

// The session's own systems are not built here, because they need the state record and the battle
// data; FinishInit creates them. The projectiles system depends on the manager alone and so exists
// from the start.
BattleManager::BattleManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                             std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                             std::shared_ptr<Currency::CurrencyManager> currency, Services services)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      currency_(std::move(currency)),
      services_(std::move(services)),
      projectilesSystem_(std::make_unique<BattleLogic::ProjectilesSystem>(*this)) {}

// Defined here, after the system headers, because destroying a unique_ptr member needs its
// complete type.
BattleManager::~BattleManager() = default;

// The empty record used while there is no session. Its cleared flag makes CurrentChapterId return
// an empty string and CanRestoreSession return false, until StartNewBattleAsync swaps in a real
// record.
void BattleManager::CreateNewState() {
  state_ = std::make_shared<BattleManagerState>();
  state_->HasSavedSession = false;
}

// Created on first use. FinishInit also comes through here to clear IsUseCheat, so the flag does
// not carry over from one initialised session to the next.
BattleLogic::CheatManager& BattleManager::CheatManager() {
  if (!cheatManager_) cheatManager_ = std::make_unique<BattleLogic::CheatManager>();
  return *cheatManager_;
}

std::string BattleManager::CurrentChapterId() const {
  return state_->HasSavedSession && state_->ChapterId ? *state_->ChapterId : std::string();
}

void BattleManager::OnReviveOffered() {
  state_->TriedReviveOnce = true;
}

// The reference points into the current state record. Do not keep it across StartNewBattleAsync,
// which replaces that record.
const std::optional<std::string>& BattleManager::GetNpcType() const {
  return state_->NpcControllState.NpcType;
}

bool BattleManager::HasSavedSession() const {
  return state_->HasSavedSession;
}

float BattleManager::ResourceRate() const {
  return state_->ResourceRate;
}

// A dead hero still counts if his rise had begun: health 0 with IsRising set gives true, and
// RestoreSessionAsync then completes the rise. Health 0 without the flag gives false.
bool BattleManager::CanRestoreSession() const {
  return state_->HasSavedSession && state_->PlayerState &&
         (state_->PlayerState->Health > 0.0f || state_->PlayerState->IsRising);
}

bool BattleManager::HasSpawnOnEntry() const {
  // A session without progression yet counts as level 1, which makes the level test below succeed.
  // A saved session at level 3 spawns on entry only when hasEntrySpawn_ is set.
  const int32_t level = state_->ProgressionState ? state_->ProgressionState->level : 1;
  return hasEntrySpawn_ || !state_->HasSavedSession || level < 2;
}

void BattleManager::SetResourceRate(float value) {
  state_->ResourceRate = value;
  Save();
}

// The first stage of the battle data is the current one. The pointer belongs to battleData_, so it
// must not be held across a stage load or a new initialisation, both of which can replace that
// data.
const BattleStageData* BattleManager::CurrentStageData() const {
  return battleData_ && !battleData_->Stages.empty() ? &battleData_->Stages.front() : nullptr;
}

// Starts from a fresh record, so nothing of the previous session's state survives. The record is
// complete and registered before InitBattleAsync, which reads the seed and the chapter from it.
// The started event and the Save happen only on success, and before done is called.
void BattleManager::StartNewBattleAsync(const std::string& chapterId, int32_t mode, Done done) {
  auto record = std::make_shared<BattleManagerState>();
  record->HasSavedSession = true;
  record->ResourceRate = 1.0f;
  // Kept in the record because InitBattleAsync seeds the generator from it: a restored session
  // starts its random sequence again from this same seed.
  record->BattleSeed = SharedTime::NewSeed();
  record->ChapterId = chapterId;
  state_ = std::move(record);
  RegisterState();
  InitBattleAsync([this, chapterId, mode, done = std::move(done)](std::exception_ptr failure) {
    if (!failure) {
      PushEvent(Events::BattleStartedEvent{chapterId, static_cast<Chapters::ChapterKind>(mode)});
      Save();
    }
    Finish(done, std::move(failure));
  });
}

// Rebuilds the session from the saved record. On success the lives are put back, the state is
// saved, the hero is healed, and callback runs before done. On failure callback is skipped and
// done alone receives the error.
void BattleManager::RestoreSessionAsync(std::function<void()> callback, Done done) {
  // A rise interrupted by leaving the game is completed in the record, before the hero model is
  // built on it: the flag is cleared and the hero gets his base health.
  if (state_->PlayerState && state_->PlayerState->IsRising) {
    state_->PlayerState->IsRising = false;
    if (const auto characteristics = services_.Characteristics.Value()) {
      state_->PlayerState->Health = characteristics->HpBase();
    } else {
      Debug::LogWarning("No characteristics manager: the rising hero keeps his saved health");
    }
  }
  // Read before the initialisation, because rebuilding the hero and his abilities may change the
  // count. RestoreLives puts it back afterwards. Without a saved hero it is one life.
  const int32_t savedLives = state_->PlayerState ? state_->PlayerState->LifesCount : 1;
  InitBattleAsync(
      [this, savedLives, callback = std::move(callback), done = std::move(done)](std::exception_ptr failure) {
        if (!failure) {
          RestoreLives(savedLives);
          Save();
          HealToMax();
          if (callback) callback();
        }
        Finish(done, std::move(failure));
      });
}

// Fetches the chapter's battle data and hands it to FinishInit. Each call takes a new generation
// number, and only the newest may finish. If calls 1 and 2 overlap, the data arriving for call 1
// finds the counter at 2 and is dropped, and the done of call 1 is not run.
void BattleManager::InitBattleAsync(Done done) {
  const uint64_t generation = ++initGeneration_;
  random_ = std::make_shared<TW::RH::Common::SystemRandom>(state_->BattleSeed);
  const auto chapters = services_.Chapters.Value();
  const std::string chapterId = state_->ChapterId.value_or(std::string());
  auto finish = [this, generation, done = std::move(done)](std::shared_ptr<const BattleData> data,
                                                           std::exception_ptr failure) {
    if (generation != initGeneration_) return;
    if (!failure) {
      // An exception from the set-up becomes a failure, so that the caller's done hears of it in
      // the same way as of a failed load.
      try {
        FinishInit(std::move(data));
      } catch (...) {
        failure = std::current_exception();
      }
    }
    Finish(done, std::move(failure));
  };
  // The session still starts, with data that holds only the chapter id. This path completes before
  // the function returns, so done may run inside the caller's own call.
  if (!chapters) {
    Debug::LogWarning(fmt::format("No chapters manager: the session in {0} has no chapter data", chapterId));
    auto data = std::make_shared<BattleData>();
    data->ChapterId = chapterId;
    finish(std::move(data), nullptr);
    return;
  }
  chapters->GenerateBattleDataAsync(chapterId, std::move(finish));
}

// Replaces the whole session. The old signal connections go first, so that handlers do not run
// while systems are being swapped. The build order below matters: later systems take references or
// raw pointers to earlier ones, and moving a step up can hand over a null or an old object.
void BattleManager::FinishInit(std::shared_ptr<const BattleData> battleData) {
  sessionConnections_.clear();
  // While this is false, the ability rebuild methods and SelectAbility return at once, so a call
  // made during the set-up cannot touch half-built systems.
  hasInitBattle_ = false;
  equipmentGivenInFull_.clear();
  // The boss fight system was built with a reference to the NPC control, so it is released before
  // it.
  bossFightSystem_.reset();
  npcControl_.reset();
  levelUpSystem_.reset();
  battleData_ = std::move(battleData);
  const auto characters = services_.Characters.Value();
  progression_ = std::make_unique<Characters::Progression>(
      characters ? characters->BattleCharacterData().get() : nullptr, state_, EventManager);
  // The loot rolls share the session's generator with ability offers, NPC control and the hero's
  // characteristics. An extra draw in one of them therefore shifts the results of the others. Data
  // is null when there are no common definitions or no loot section.
  if (const auto loot = services_.Loot.Value()) {
    const auto defs = services_.Defs.Value();
    const auto& common = defs ? defs->CommonData() : nullptr;
    loot->Init({.ItemsManager = services_.Items.Value(),
                .Data = common && common->LootData() ? &*common->LootData() : nullptr,
                .ChanceMultiplier = 0.0f,
                .Random = random_,
                .TimeTool = services_.Time.Value()});
  }
  BuildPetsSystem();
  BuildEnemyFactory();
  // After the factory: the hero's health hears of the enemies' deaths through it.
  BuildPlayer();

  // The shared pointer owns the whole state record but points at one part of it. The system thus
  // writes straight into what Save stores and keeps the record alive even after state_ is
  // replaced. The systems below get their parts in the same way.
  currencySystem_ = std::make_unique<Currency::BattleCurrencySystem>(
      std::shared_ptr<Currency::BattleCurrencySystemState>(state_, &state_->CurrencyState));

  const auto abilities = services_.Abilities.Value();
  if (abilities) {
    abilitySystem_ = std::make_unique<Abilities::AbilitySystem>(
        std::shared_ptr<AbilitySystemState>(state_, &state_->AbilityState), player_, enemyFactory_.get(),
        petsSystem_.get(), services_.Tutorial.Value(), *abilities);
    // The applier refers to both the ability system and the currency system, so it comes after
    // them and is rebuilt with them.
    rewardApplier_ =
        std::make_unique<Abilities::RewardApplier>(*abilities, *abilitySystem_, *currencySystem_);
    sessionConnections_.push_back(abilitySystem_->OnAbilityApplied.Connect(
        [this](const Abilities::AbilityData& data) { OnAbilityApplied(data); }));
  } else {
    // Both are dropped together: a null rewardApplier_ is what tells the later steps to build no
    // level-up, angel, demon, engineer or wheel system.
    abilitySystem_.reset();
    rewardApplier_.reset();
    Debug::LogWarning("No abilities manager: the session applies no abilities");
  }
  // Must exist before BuildLevelUpSystem, which dereferences it.
  battleRewardsSystem_ = std::make_unique<BattleLogic::BattleRewardsSystem>(services_.Config.Value(),
                                                                            services_.Tutorial.Value());
  BuildLevelUpSystem();
  BuildOfferingCharacters();

  if (const auto items = services_.Items.Value()) {
    inventorySystem_ = std::make_unique<BattleInventorySystem>(
        std::shared_ptr<BattleInventoryState>(state_, &state_->InventoryState), *items);
  } else {
    inventorySystem_.reset();
    Debug::LogWarning("No items manager: the session keeps no battle inventory");
  }

  // The hero's deaths and rises are saved as they happen. The saved IsRising flag is what lets
  // CanRestoreSession accept a hero who left in the middle of a rise.
  if (player_) {
    const auto& health = player_->HealthCharacteristic();
    sessionConnections_.push_back(health->Died().Connect([this](HitType, const HitInfo&) { Save(); }));
    sessionConnections_.push_back(health->RiseStart().Connect([this] { Save(); }));
    sessionConnections_.push_back(health->RiseFinished().Connect([this] { OnPlayerRiseFinished(); }));
    // This is the hero's own level-up; the run's progression has its own handler,
    // OnProgressionLevelUp. Both heal by the full maximum and save.
    sessionConnections_.push_back(player_->LevelUp().Connect([this] {
      if (player_) player_->HealthCharacteristic()->ApplyHeal(player_->MaxHP());
      Save();
    }));
  }

  // BuildOfferingCharacters creates npcControl_ in every case, so no null check is needed here or
  // for the boss fight system below.
  if (const auto* stage = CurrentStageData()) npcControl_->OnStageStarted(stage->StageData);
  bossFightSystem_ = std::make_unique<BattleLogic::BossFightSystem>(
      *npcControl_, player_ ? player_->HealthCharacteristic() : nullptr);

  CheatManager().IsUseCheat = false;
  sessionConnections_.push_back(
      progression_->OnLevelUp().Connect([this](int32_t level) { OnProgressionLevelUp(level); }));
  // Set before the three calls below, because each of them returns at once while it is false.
  // Their order counts too: clear everything, apply the hero's default ability, then the
  // equipment, which ends by applying the chosen abilities again.
  hasInitBattle_ = true;
  // The hero's set-up asked for the rebuild before the session was ready; it runs now.
  ResetAbilities();
  ApplyDefaultCharacterAbilities();
  ApplyAbilitiesFromEquipment();
}

// Definitions, active effects and loot rolls are required; without one of them enemyFactory_ stays
// null and is passed on as null to the ability system and the hero's characteristics. Resistances
// are optional.
void BattleManager::BuildEnemyFactory() {
  enemyFactory_.reset();
  const auto defs = services_.Defs.Value();
  const auto activeEffects = services_.ActiveEffects.Value();
  const auto loot = services_.Loot.Value();
  if (!defs || !activeEffects || !loot) {
    Debug::LogWarning("No definitions, active effects or loot rolls: the session creates no enemies");
    return;
  }
  const auto resistances = services_.Resistances.Value();
  if (!resistances) Debug::LogWarning("No tag resistances: the session's enemies resist nothing");
  enemyFactory_ = std::make_unique<TamberWorks::EnemyFactory>(*this, defs, *activeEffects, resistances, loot);
}

void BattleManager::BuildPetsSystem() {
  // The old system is told to let go before it is destroyed.
  if (petsSystem_) petsSystem_->Dispose();
  petsSystem_.reset();
  const auto equipment = services_.Equipment.Value();
  if (!equipment) {
    Debug::LogWarning("No equipment manager: the session has no pets");
    return;
  }
  // The damage is read each time the pets ask, not once here, so a change in the hero's base
  // damage reaches them without a rebuild. Without characteristics it is 0.
  petsSystem_ = std::make_unique<BattleLogic::PetsSystem>(*this, *equipment, [this] {
    const auto characteristics = services_.Characteristics.Value();
    return characteristics ? characteristics->DamageBase() : 0.0f;
  });
}

// Needs the reward applier, the progression and the battle rewards. If abilities are missing it
// returns early, and levelUpSystem_ stays null from the reset in FinishInit.
void BattleManager::BuildLevelUpSystem() {
  const auto abilities = services_.Abilities.Value();
  if (!abilities || !rewardApplier_) return;
  // A new state is made only when the record has none, so a restored session keeps the level-up
  // state it was saved with.
  if (!state_->LevelUpState) {
    const auto talents = services_.Talents.Value();
    state_->LevelUpState =
        LevelUpSystem::NewState(talents ? talents->Ability() : 0.0f, progression_->Level());
  }
  static const std::vector<Abilities::AbilityProbability> kNoWeights;
  const auto& weights =
      battleData_ && battleData_->ChapterData ? battleData_->ChapterData->AbilityProbabilities() : kNoWeights;
  Abilities::RandomAbilityProvider pool(LevelUpSystem::BuildPool(
      abilities->GetAvailableAbilities(state_->ChapterId.value_or(std::string())), weights));
  // The system points into the LevelUpState held by the record, so that value must not be replaced
  // while the system lives.
  levelUpSystem_ = std::make_unique<BattleLogic::LevelUpSystem>(
      std::shared_ptr<LevelUpSystemState>(state_, &*state_->LevelUpState), std::move(pool), *rewardApplier_,
      *progression_, *battleRewardsSystem_);
  // Passed on through the manager's own signal because the hero was connected to that signal in
  // BuildPlayer, before this system existed. The hero thus does not depend on which level-up
  // system is in use.
  sessionConnections_.push_back(
      levelUpSystem_->LevelUpCompleted.Connect([this] { levelUpCompleted_.Emit(); }));
}

// Builds the systems that make offers between fights and then the control that decides who
// appears. Without a reward applier the four offer systems stay null, but the NPC control is still
// built.
void BattleManager::BuildOfferingCharacters() {
  angelSystem_.reset();
  demonSystem_.reset();
  engineerSystem_.reset();
  luckyWheelSystem_.reset();
  if (rewardApplier_) {
    const auto* chapter = battleData_ ? battleData_->ChapterData.get() : nullptr;
    static const std::vector<NpcManagement::AngelData> kNoAngels;
    static const std::vector<NpcManagement::DemonData> kNoDemons;
    angelSystem_ = std::make_unique<NpcManagement::AngelSystem>(
        std::shared_ptr<AngelSystemState>(state_, &state_->AngelState),
        NpcManagement::AngelAbilityProvider(chapter ? chapter->AngelsData() : kNoAngels), *rewardApplier_);
    demonSystem_ = std::make_unique<NpcManagement::DemonSystem>(
        std::shared_ptr<DemonSystemState>(state_, &state_->DemonState),
        NpcManagement::DemonRandomAbilityProvider(chapter ? chapter->DemonsData() : kNoDemons),
        *rewardApplier_);
    // Without its manager the engineer system is still created, with an empty ability pool and a
    // null manager.
    const auto engineer = services_.Engineer.Value();
    if (!engineer) Debug::LogWarning("No engineer manager: the engineer never comes in this session");
    engineerSystem_ = std::make_unique<NpcManagement::EngineerSystem>(
        std::shared_ptr<EngineerSystemState>(state_, &state_->EngineerSystemState),
        Abilities::RandomAbilityProvider(engineer ? engineer->Data().AbilitiesWithProbabilities
                                                  : std::vector<Abilities::AbilityProbability>{}),
        *rewardApplier_, engineer.get());
    static const LuckyWheel::ItemsByType kNoWheels;
    luckyWheelSystem_ = std::make_unique<LuckyWheel::LuckyWheelSystem>(
        std::shared_ptr<LuckyWheelSystemState>(state_, &state_->LuckyWheelState),
        chapter ? chapter->LuckyWheelItemsByType() : kNoWheels, *rewardApplier_,
        [this] {
          const auto characteristics = services_.Characteristics.Value();
          return characteristics ? characteristics->CrystalsBattle() : 0.0f;
        },
        services_.Tutorial.Value().get());
  }
  // The wheel is looked up when the question is asked, so a session without one simply answers no.
  // The engineer pointer may be null, and it is valid only until the offer systems are rebuilt.
  npcControl_ = std::make_unique<NpcManagement::NpcControlSystem>(
      [this](LuckyWheel::LuckyWheelType type) {
        return luckyWheelSystem_ && luckyWheelSystem_->CanGenerateLuckyWheelFor(type);
      },
      engineerSystem_.get(), random_);
}

bool BattleManager::TutorialChoice() const {
  const auto tutorial = services_.Tutorial.Value();
  return tutorial && tutorial->CanReceiveTutorialAbilities();
}

// Listeners hear of the level first, so MaxHP is read after anything they changed, and the Save
// comes last to include both.
void BattleManager::OnProgressionLevelUp(int32_t level) {
  levelUp_.Emit(level);
  if (player_) player_->HealthCharacteristic()->ApplyHeal(player_->MaxHP());
  Save();
}

std::shared_ptr<const Chapters::MonsterStageData> BattleManager::GetEnemyData(
    const std::string& enemyId) const {
  if (!battleData_ || !battleData_->ChapterData) return nullptr;
  const auto& monsters = battleData_->ChapterData->Monsters().MonsterStageDataById();
  const auto found = monsters.find(enemyId);
  if (found == monsters.end()) return nullptr;
  // Shares ownership of the whole chapter data while pointing at one monster. The result stays
  // valid after a later stage replaces battleData_. An unknown id gives null above.
  return {battleData_->ChapterData, &found->second};
}

// Builds the hero only when all four services are present. Otherwise player_ stays null, and the
// methods that use it check for that. The enemy factory must be ready, since the characteristics
// system takes its pointer.
void BattleManager::BuildPlayer() {
  player_.reset();
  characteristicsSystem_.reset();
  const auto characteristics = services_.Characteristics.Value();
  const auto activeEffects = services_.ActiveEffects.Value();
  const auto equipment = services_.Equipment.Value();
  const auto heroes = services_.Heroes.Value();
  if (!characteristics || !activeEffects || !equipment || !heroes) {
    Debug::LogWarning("The hero's characteristics are not all available: the session has no hero model");
    return;
  }
  characteristicsSystem_ = std::make_shared<Characteristics::PlayerCharacteristicsSystem>(
      enemyFactory_.get(), *this, heroes->GetStatValue(Stats::Stat::HealingEffect), characteristics,
      *activeEffects, random_);
  player_ = CoreLogic::Events::MakeReceiver<Characters::PlayerCharacter>(*this);
  player_->Inject(state_->PlayerState, levelUpCompleted_, characteristicsSystem_, characteristics,
                  EventManager, currency_, equipment);
}

// Last step of a rebuild: applies the abilities chosen during the run again from the saved list.
// Ids that are no longer defined are logged and skipped, so one missing entry does not cost the
// player the others.
void BattleManager::ReapplyTakenAbilities() {
  if (!abilitySystem_ || !services_.Abilities.Value()) return;
  const auto& byId = services_.Abilities.Value()->AbilityDataById();
  // The hero's default ability is applied by the rebuild itself; its first record is skipped here.
  std::string defaultAbility;
  if (const auto heroes = services_.Heroes.Value())
    defaultAbility = heroes->GetCurrentCharacterDefaultAbilityId();
  // Starts true when there is nothing to skip. With default A and the list A, B, A, the first A is
  // passed over and then B and A are applied. With the list B, C nothing is skipped.
  bool defaultSkipped =
      defaultAbility.empty() ||
      std::find(state_->AbilityState.AppliedAbilities.begin(), state_->AbilityState.AppliedAbilities.end(),
                defaultAbility) == state_->AbilityState.AppliedAbilities.end();
  // A copy, because applying abilities may change the recorded list during the loop.
  const std::vector<std::string> taken = state_->AbilityState.AppliedAbilities;
  for (const auto& id : taken) {
    if (!defaultSkipped && id == defaultAbility) {
      defaultSkipped = true;
      continue;
    }
    const auto it = byId.find(id);
    if (it == byId.end()) {
      Debug::LogError(
          fmt::format("The session's ability {0} is no longer defined; it is not applied again", id));
      continue;
    }
    // The second argument is false because the ability is already in the saved list;
    // ApplyDefaultCharacterAbilities passes !recorded in the same place. Passing true here would
    // make the list grow with each rebuild.
    abilitySystem_->ApplyAbility(it->second, true, false, false, true);
  }
}

// Takes an ability out of the offers once it has reached its stack limit. A limit of 0 or less
// means no limit. With a limit of 3, two applied copies leave it on offer and the third removes it
// from the level-up, angel, demon and wheel pools.
void BattleManager::OnAbilityApplied(const Abilities::AbilityData& data) {
  if (data.StackCount() <= 0 || !abilitySystem_) return;
  const auto& taken = abilitySystem_->AppliedAbilities();
  const auto count = std::count_if(taken.begin(), taken.end(), [&data](const Abilities::Ability& a) {
    return a.Data().ID() == data.ID();
  });
  if (count < data.StackCount()) return;
  if (levelUpSystem_) levelUpSystem_->RemoveAbility(data.ID());
  if (angelSystem_) angelSystem_->RemoveAbility(data.ID());
  if (demonSystem_) demonSystem_->RemoveAbility(data.ID());
  if (luckyWheelSystem_) luckyWheelSystem_->RemoveAbility(data.ID());
}

void BattleManager::OnPlayerRiseFinished() {
  const auto activeEffects = services_.ActiveEffects.Value();
  if (player_ && activeEffects) {
    // A shield the rules cannot make (no row, a kind without a class, a missing parameter) must not stop
    // the rise.
    try {
      (void)activeEffects->ApplyEffectById(std::string(kRiseEffectId), player_, player_,
                                           *player_->ProjectileDamageCharacteristic());
    } catch (const std::exception& error) {
      Debug::LogError(fmt::format("The rise shield {0} was not applied: {1}", kRiseEffectId, error.what()));
    }
  }
  // Runs whether or not the shield was applied, so the finished rise is recorded in both cases.
  Save();
}

// Puts the saved lives back within what the recorded abilities can account for: one life plus one
// for each extra life effect, counted again for each repeated id. With one such effect the limit
// is 2, so a saved 3 becomes 2 and a saved 0 becomes 1. Undefined ids add nothing.
void BattleManager::RestoreLives(int32_t saved) {
  if (!player_) return;
  int32_t most = 1;
  if (const auto abilities = services_.Abilities.Value()) {
    const auto& byId = abilities->AbilityDataById();
    for (const auto* recorded :
         {&state_->AbilityState.AppliedAbilities, &state_->AbilityState.AppliedDefaultAbilities}) {
      for (const auto& id : *recorded) {
        const auto it = byId.find(id);
        if (it == byId.end()) continue;
        for (const auto& effect : it->second->Effects())
          if (effect && effect->Kind() == Abilities::EffectKind::ExtraLife) ++most;
      }
    }
  }
  player_->HealthCharacteristic()->SetLifesCount(std::clamp(saved, 1, most));
}

void BattleManager::HealToMax() {
  if (!player_) return;
  const auto& health = player_->HealthCharacteristic();
  health->AddHealth(health->MaxHealth());
}

// Sends the choice to the system that made the offer. Does nothing, not even a Save, before the
// session is ready.
void BattleManager::SelectAbility(const std::string& abilityId, AbilityHolder holder) {
  if (!hasInitBattle_ || !rewardApplier_) return;
  switch (holder) {
    case AbilityHolder::LevelUp:
      if (levelUpSystem_) levelUpSystem_->OnAbilitySelected(abilityId, TutorialChoice());
      break;
    case AbilityHolder::Angel:
      if (angelSystem_) angelSystem_->OnAbilitySelected(abilityId, TutorialChoice());
      break;
    case AbilityHolder::Demon:
      if (demonSystem_) demonSystem_->OnAbilitySelected(abilityId, TutorialChoice());
      break;
    case AbilityHolder::Engineer:
      // The engineer gets a fixed false, while the three holders above pass on what the tutorial
      // allows.
      if (engineerSystem_) engineerSystem_->OnAbilitySelected(abilityId, false);
      break;
    case AbilityHolder::Equipment:
      rewardApplier_->OnAbilitySelected(abilityId);
      break;
    // These two have no offer to close, so the ability is applied directly.
    case AbilityHolder::Cheat:
    case AbilityHolder::Character:
      rewardApplier_->ApplyAbility(abilityId);
      break;
    case AbilityHolder::FortuneTeller:
      break;
  }
  Save();
}

// The demon alone has something to undo when the player refuses; for other holders this just
// saves.
void BattleManager::DeclineAbility(AbilityHolder holder) {
  if (holder == AbilityHolder::Demon && demonSystem_) demonSystem_->OnAbilityDecline();
  Save();
}

// Makes the list of abilities that the holder shows. In the first session the tutorial may dictate
// the list, and then no random draw is made here. Otherwise the holder's own system decides. The
// result is nullopt when that system is absent, or when the holder has no generator in the switch.
std::optional<std::vector<std::string>> BattleManager::GenerateRandomAbilities(AbilityHolder holder) {
  const auto tutorial = services_.Tutorial.Value();
  std::vector<std::string> fixed;
  bool dictated = false;
  // On this error dictated keeps its false value, so the code goes on to the random offer.
  try {
    dictated = tutorial && tutorial->IsFirstSession() && tutorial->TryGetAbilities(holder, fixed);
  } catch (const Tutorial::NoSuitableVariantsError& error) {
    // Content that misses a history: the holder offers its own.
    Debug::LogError(error.what());
  }
  if (dictated) {
    // Stage 0 is also what OfferStage gives without a stage, so a dictated offer is not recorded
    // against the current one.
    if (holder == AbilityHolder::Demon) state_->DemonState.Stage = 0;
    if (holder == AbilityHolder::Angel) state_->AngelState.Stage = 0;
    Save();
    return fixed;
  }
  std::optional<std::vector<std::string>> offer;
  switch (holder) {
    case AbilityHolder::LevelUp:
      offer = GenerateRandomLevelUpAbilities();
      break;
    case AbilityHolder::Angel:
      offer = GenerateRandomAngelAbilities();
      break;
    case AbilityHolder::Demon:
      offer = GenerateRandomDemonAbilities();
      break;
    case AbilityHolder::Engineer:
      offer = GenerateRandomBattleMasterAbilities();
      break;
    default:
      break;
  }
  // An offer that will be shown is saved at once, before the player chooses. A nullopt or empty
  // result returns without a Save.
  if (offer && !offer->empty()) Save();
  return offer;
}

std::optional<std::vector<std::string>> BattleManager::GenerateRandomLevelUpAbilities() {
  if (!levelUpSystem_ || !levelUpSystem_->CanGenerate()) return std::nullopt;
  // Passes 0 where the angel, demon and engineer pass the current stage.
  return levelUpSystem_->PrepareAbilities(*random_, 0, true);
}

std::optional<std::vector<std::string>> BattleManager::GenerateRandomAngelAbilities() {
  if (!angelSystem_) return std::nullopt;
  return angelSystem_->PrepareAbilities(*random_, OfferStage(CurrentStageData()), false);
}

std::optional<std::vector<std::string>> BattleManager::GenerateRandomDemonAbilities() {
  if (!demonSystem_) return std::nullopt;
  return demonSystem_->PrepareAbilities(*random_, OfferStage(CurrentStageData()), false);
}

std::optional<std::vector<std::string>> BattleManager::GenerateRandomBattleMasterAbilities() {
  if (!engineerSystem_) return std::nullopt;
  return engineerSystem_->PrepareAbilities(*random_, OfferStage(CurrentStageData()), false);
}

void BattleManager::ResetAbilitiesGeneration() {
  if (levelUpSystem_) levelUpSystem_->ResetAbilitiesGeneration();
}

// Picks directly from the abilities available in the chapter, without any holder's offer or a
// Save. The draw still advances the session's generator. Returns null before the session is ready
// or when nothing can be picked. The caller does not own the result.
const Abilities::AbilityData* BattleManager::GenerateRandomAbility() {
  const auto abilities = services_.Abilities.Value();
  if (!hasInitBattle_ || !abilities) return nullptr;
  const auto& available = abilities->GetAvailableAbilities(CurrentChapterId());
  const auto picked = Common::RandomSelectUtils::SelectRandomFromSequence(available, *random_);
  return picked ? *picked : nullptr;
}

// Must run before LoadNextStageAsync, because the first stage in battleData_ is still the
// completed one here. The Save at the end covers the rewards and the changes made by NPC control
// and the boss fight system.
void BattleManager::CompleteStage() {
  // Listeners hear of the stage before its prize is paid: the results start from where the account stood.
  stageCompleted_.Emit();
  if (const auto* stage = CurrentStageData(); stage && hasInitBattle_) {
    if (const auto chapters = services_.Chapters.Value())
      chapters->ChapterPassedToStage(CurrentChapterId(), stage->StageData.ID);
    if (const auto stageRewards = services_.StageRewards.Value())
      (void)stageRewards->TryToCollectReward(CurrentChapterId(), stage->StageData.ID);
  }
  if (const auto* stage = CurrentStageData(); stage && npcControl_) {
    // The level id is an empty string when the stage carries no level data.
    npcControl_->OnStageEnded(
        stage->StageData, {stage->LevelData ? stage->LevelData->Id() : std::string(), CurrentChapterId()});
    if (bossFightSystem_) bossFightSystem_->OnStageCompleted(*stage);
  }
  Save();
}

// Fetches new battle data for the running session without rebuilding its systems. When there is no
// chapters manager or no ready session it reports success and changes nothing.
void BattleManager::LoadNextStageAsync(Done done) {
  const auto chapters = services_.Chapters.Value();
  if (!chapters || !hasInitBattle_) {
    Finish(done, nullptr);
    return;
  }
  // The counter is read but not raised: a new initialisation cancels this load, while this load
  // does not cancel an initialisation.
  const uint64_t generation = initGeneration_;
  chapters->GenerateBattleDataAsync(
      CurrentChapterId(), [this, generation, done = std::move(done)](std::shared_ptr<const BattleData> data,
                                                                     std::exception_ptr failure) {
        // A new initialisation since owns the battle data.
        if (generation != initGeneration_) return;
        // On failure, or when no data came, the previous battle data stays in place. From this
        // line on CurrentStageData describes the next stage.
        if (!failure && data) battleData_ = std::move(data);
        Finish(done, std::move(failure));
      });
}

// Call it once the data from LoadNextStageAsync is in place. The NPC control and the boss fight
// system are told first, so listeners of the signal find them prepared; the signal is sent even
// when there is no stage.
void BattleManager::OnStageLoaded() {
  isChapterLoaded_ = true;
  if (const auto* stage = CurrentStageData(); stage && npcControl_) {
    npcControl_->OnStageStarted(stage->StageData);
    if (bossFightSystem_) bossFightSystem_->OnStageLoaded(*stage, false, state_->NpcControllState.NpcType);
  }
  stageLoaded_.Emit();
}

// Pays a drop into the wallet. The resource rate scales experience, crystals and souls; the other
// currencies are paid as dropped. With a rate of 1.5, 10 crystals give 15 soft currency and 4
// souls give 6 hero progress, while 3 gold stay 3.
void BattleManager::ApplyLoot(const Loot::Loot& loot, const std::string& sourceName) {
  using Currency::CurrencyType;
  const float rate = state_->ResourceRate;
  if (progression_)
    progression_->AddExperience(loot.Experience * (player_ ? player_->SmartLevel() : 1.0f) * rate);
  const Currency::CurrencyChanged source(sourceName);
  const int64_t soft = TW::RH::Common::ClampToInt64(loot.Crystals * rate);
  currency_->AddCurrencyAmount(CurrencyType::Hard, loot.Gold, &source);
  currency_->AddCurrencyAmount(CurrencyType::HeroProgress,
                               TW::RH::Common::ClampToInt64(rate * static_cast<float>(loot.Souls)));
  currency_->AddCurrencyAmount(CurrencyType::Soft, soft, &source);
  // The run's own count, which the results show; the wallet above is what the player owns.
  if (currencySystem_ && soft > 0) currencySystem_->AddSoftCurrency(static_cast<float>(soft));
  currency_->AddCurrencyAmount(CurrencyType::Amethyst, loot.Amethysts, &source);
  currency_->AddCurrencyAmount(CurrencyType::FestivalCurrency, loot.Festival, &source);
  currency_->AddCurrencyAmount(CurrencyType::RecurringCurrency, loot.RecurringEvent, &source);
  currency_->AddCurrencyAmount(CurrencyType::HomewardBone, loot.HomewardBone, &source);
  currency_->AddCurrencyAmount(CurrencyType::BloodEssence, loot.BloodEssence, &source);
  currency_->TryUpdateSumAtIntervalSoftValue(soft);
}

// Unlike ApplyLoot, this leaves the wallet alone and ignores the resource rate: the amounts go as
// given into the run's count and the progression.
void BattleManager::CollectNpcLoot(int32_t softAmount, int32_t experience) {
  if (currencySystem_) currencySystem_->AddSoftCurrency(static_cast<float>(softAmount));
  if (progression_) progression_->AddExperience(static_cast<float>(experience));
}

// First step of a wheel visit: the result is drawn and saved here, before the reward is given by
// OnLuckyWheelFinished. Returns null when the session is not ready or has no wheel.
std::shared_ptr<const LuckyWheel::LuckyWheelWorkResult> BattleManager::GenerateLuckyWheelWorkResult(
    LuckyWheel::LuckyWheelType type) {
  if (!hasInitBattle_ || !luckyWheelSystem_) return nullptr;
  auto result = luckyWheelSystem_->GenerateWorkResult(type, *random_);
  Save();
  return result;
}

// Gives the reward for a result made by GenerateLuckyWheelWorkResult, then saves it.
// OnLuckyWheelClosed ends the visit by clearing the wheel.
void BattleManager::OnLuckyWheelFinished(const LuckyWheel::LuckyWheelWorkResult& result) {
  if (!luckyWheelSystem_) return;
  luckyWheelSystem_->ApplyResult(result);
  Save();
}

void BattleManager::OnLuckyWheelClosed() {
  if (luckyWheelSystem_) luckyWheelSystem_->Clear();
}

// Grants one life before trying the rise. There is no Save here because the handlers connected in
// FinishInit save when the rise starts and again when it finishes.
void BattleManager::RevivePlayer() {
  if (!player_) return;
  const auto& health = player_->HealthCharacteristic();
  health->SetLifesCount(1);
  health->TryToRise();
}

// First step of a rebuild: removes the running effects and the system's memory of what was
// applied. Of the saved lists, the one directly cleared here is the default one;
// ReapplyTakenAbilities needs the other to bring back the player's choices.
void BattleManager::ResetAbilities() {
  if (!hasInitBattle_) return;
  if (abilitySystem_) {
    abilitySystem_->ResetEffects();
    abilitySystem_->ForgetApplied();
  }
  // The rebuild applies the equipment abilities anew: the saved list is replaced, not grown.
  state_->AbilityState.AppliedDefaultAbilities.clear();
}

void BattleManager::ApplyDefaultCharacterAbilities() {
  const auto heroes = services_.Heroes.Value();
  if (!hasInitBattle_ || !heroes || !abilitySystem_) return;
  const std::string id = heroes->GetCurrentCharacterDefaultAbilityId();
  if (id.empty()) return;
  // The abilities service is used without a check because abilitySystem_ is created only when that
  // service was found.
  const auto& byId = services_.Abilities.Value()->AbilityDataById();
  const auto it = byId.find(id);
  if (it == byId.end()) return;
  // Recorded once per session, so that the saved list does not grow with every rebuild.
  const auto& taken = state_->AbilityState.AppliedAbilities;
  const bool recorded = std::find(taken.begin(), taken.end(), id) != taken.end();
  // On the first build the id is not in the list, so it is recorded; on later builds it is found
  // there and just applied. ReapplyTakenAbilities then skips that one record, which keeps the
  // default ability from being applied twice.
  abilitySystem_->ApplyAbility(it->second, false, !recorded, false, false);
}

// Gathers the abilities of the worn items, puts the buffing ones last, applies them and then
// applies the chosen abilities on top. It expects ResetAbilities to have run before, since it
// removes nothing itself.
void BattleManager::ApplyAbilitiesFromEquipment() {
  const auto equipment = services_.Equipment.Value();
  const auto abilities = services_.Abilities.Value();
  if (!hasInitBattle_ || !abilities || !rewardApplier_) return;
  const auto& byId = abilities->AbilityDataById();
  std::vector<std::string> ids;
  const auto worn = equipment
                        ? equipment->GetEquipedItems()
                        : std::vector<std::pair<Equipment::EquipmentPlace, Equipment::EquipmentItemInfo>>{};
  for (const auto& [place, view] : worn) {
    if (!view.Data) continue;
    for (const auto& [label, id] : view.Data->Ability) {
      // Undefined ids are dropped here, which is why the at() lookups below always find their
      // entry.
      if (!id.empty() && byId.contains(id)) ids.push_back(id);
    }
  }
  // Abilities that buff others go last, once per buff effect.
  const std::vector<std::string> collected = ids;
  // Walks a copy because ids changes inside the loop. If B has two buff effects, B, A, C becomes
  // A, C, B, B: one B is erased and two are added at the end. An item worn twice is handled once
  // per copy.
  for (const auto& id : collected) {
    const auto& effects = byId.at(id)->Effects();
    const auto buffs = std::count_if(effects.begin(), effects.end(), [](const auto& effect) {
      return effect && effect->Kind() == Abilities::EffectKind::EffectBaff;
    });
    if (buffs == 0) continue;
    ids.erase(std::find(ids.begin(), ids.end(), id));
    ids.insert(ids.end(), static_cast<size_t>(buffs), id);
  }
  if (abilitySystem_) {
    std::vector<std::string> givenNow;
    for (const auto& id : ids) {
      const auto times = [&id](const std::vector<std::string>& list) {
        return std::count(list.begin(), list.end(), id);
      };
      // Tells copies already given in this session from new ones by counting. If A was given once
      // and is now worn twice, the first A compares 0 with 1 and counts as given before; the
      // second compares 1 with 1, is new and joins the list. FinishInit empties that list for each
      // session.
      const bool givenBefore = times(givenNow) < times(equipmentGivenInFull_);
      givenNow.push_back(id);
      if (!givenBefore) equipmentGivenInFull_.push_back(id);
      abilitySystem_->ApplyAbilityDefault(byId.at(id), givenBefore);
    }
    // Saved only after the whole default list has been filled again, so a half-built list is not
    // stored from here.
    Save();
  }
  ReapplyTakenAbilities();
}

// The connections go first, because their handlers capture this manager and must not run while it
// is being taken down.
void BattleManager::Dispose() {
  sessionConnections_.clear();
  if (petsSystem_) petsSystem_->Dispose();
}

}  // namespace TW::RH::CoreLogic::BattleLogic

namespace TW::RH::CoreLogic::Container {

// One shared instance answers for the class and for both interfaces. The four services requested
// here must be registered; the others are reached through a weak pointer to the provider, so the
// manager does not keep the provider that owns it alive.
void RegisterBattleManager(ServiceCollection& services) {
  services
      .AddSingleton<BattleLogic::BattleManager, BattleLogic::IBattleManager, BattleLogic::IBattleProgression>(
          [](ServiceProvider& provider) {
            return std::make_shared<BattleLogic::BattleManager>(
                provider.GetRequiredService<StateLoading::IStateProvider>(),
                provider.GetRequiredService<ILog>(), provider.GetRequiredService<Events::EventManager>(),
                provider.GetRequiredService<Currency::CurrencyManager>(),
                BattleLogic::BattleManager::Services::From(provider.weak_from_this()));
          });
}

}  // namespace TW::RH::CoreLogic::Container
