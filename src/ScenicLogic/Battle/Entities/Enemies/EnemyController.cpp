/*
 * Binds a reusable enemy view to a rules-side enemy for one life at a time and carries that life
 * from spawn to pool. Init builds the blackboard, the behaviour runner and the knockback anew and
 * leaves the enemy frozen until StartAI; fixed and late updates then tick the runner while the
 * enemy is alive. A death stops everything and waits for both the death effect and the death
 * animation before the corpse goes and the asset item returns to its pool. DisableAndReturnToPool
 * skips those waits and the death reports.
 */
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <typeinfo>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Characters/IPatrolman.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/GameModes/MobsWave/MobsWaveEvents.h"
#include "CoreLogic/ResistSystem/ResistSystemEvents.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesEvents.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/Haptic/HapticController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

namespace Tasks = Engine::Tasks;
using CoreLogic::BattleLogic::HitTypeUtils;
using CoreLogic::Characters::IEnemy;

void EnemyController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  CharacterController::InjectServices(provider);
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
  scheduler_ = provider.GetService<Tasks::TaskScheduler>();
  aiFactory_ = provider.GetService<IEnemyAIControllerFactory>();
}

void EnemyController::OnAwake() {
  CharacterController::OnAwake();
  const Engine::GameObject& object = GetGameObject();
  attackController_ = object.GetComponentInChildren<IEnemyAttackController>(true);
  holyEffectController_ = object.GetComponentInChildren<IHolyEffectController>(true);
}

// Hands out a copy, so the holder may keep it after the view is gone and does not see later
// changes to the view's settings.
std::shared_ptr<const CoreLogic::Characters::IEnemySettings> EnemyController::SharedSettings() {
  return std::make_shared<const EnemySettings>(enemySettings_);
}

// Null both without an effect controller and with one of another type; callers treat the two
// alike.
EnemyFxController* EnemyController::FxController() const {
  return dynamic_cast<EnemyFxController*>(FxControllerBase());
}

CoreLogic::BattleLogic::IProjectileDamageApplier* EnemyController::ProjectileDamageApplier() const {
  return Model();
}

CoreLogic::BattleLogic::ActiveEffects::IEffectReceiver* EnemyController::EffectDamageReceiver() const {
  return Model();
}

CoreLogic::BattleLogic::ICollisionDamageReciever* EnemyController::CollisionDamageReceiver() const {
  return Character().get();
}

// The pointer leads into the model, and the local reference to it ends on return, so use it only
// while something else keeps the model alive.
const CoreLogic::Characters::EnemyData* EnemyController::EnemyData() const {
  const auto enemy = Character();
  return enemy ? &enemy->Data() : nullptr;
}

std::string_view EnemyController::EnemyAssetId() const {
  const LevelBuilder::AssetItem* item = assetItem_.Get();
  return item != nullptr ? std::string_view(item->Id()) : std::string_view();
}

// All checks that throw come before the first change, so a refused model leaves the previous
// binding as it was. The model must be an enemy, and the battle must already have a hero.
void EnemyController::Init(std::shared_ptr<CoreLogic::Characters::ICharacter> model) {
  const auto enemy = std::dynamic_pointer_cast<IEnemy>(model);
  if (!enemy) throw std::invalid_argument("an enemy view is bound to a rules-side enemy");
  Audio::CharacterAudioController* audio = AudioController();
  auto* enemyAudio = dynamic_cast<Audio::EnemyAudioController*>(audio);
  // Having no audio is accepted; having audio of another type is a setup error.
  if (audio != nullptr && enemyAudio == nullptr) throw std::bad_cast();
  Player::PlayerController* hero = nullptr;
  if (const auto* root = GetWorld().FindObjectOfType<BattleController>(true)) hero = root->PlayerController();
  if (hero == nullptr) throw std::logic_error("an enemy view is bound while the battle has no hero");

  // What the last life left waiting ends here.
  life_.Cancel();
  // The new life gets its own source, so the tokens taken from it are not tied to the one just
  // cancelled.
  life_ = Tasks::CancellationSource();
  if (CollisionDamageDetector* detector = collisionDamageDetector_.Get()) detector->StopPeriodicDamage();

  CharacterController::Init(model);
  enemyAudioController_ = enemyAudio;
  hero_ = hero;
  // The old push is ended before its controller is replaced and before the blackboard it was given
  // is destroyed further down.
  if (knockbackController_) knockbackController_->Clear();
  // Uses the timer service without a check, so the services must be injected before a view is
  // bound.
  knockbackController_ = std::make_unique<KnockbackController>(*timers_, GetWorld().GetTime());
  aiController_ = aiFactory_ ? aiFactory_->Create() : nullptr;

  std::shared_ptr<ProjectilePoolTable> poolTable;
  if (const auto* projectiles = GetWorld().FindObjectOfType<Shooting::ProjectileManager>(true))
    poolTable = projectiles->PoolTable();

  // Made before the attacks, the runner and the holy effects are initialised with this view, and
  // before the knockback is given a plain pointer to it. Replacing the old blackboard also
  // silences the guarded callbacks made on it.
  data_ =
      std::make_unique<EnemyBehaviorData>(assetItem_.Get(), GetTransform(), rigidbody_.Get(),
                                          collisionCollider_.Get(), hero, enemy->Data().CommonData().Speed);
  if (IEnemyAttackController* attack = attackController_.Get()) attack->Initialize(enemy, *this, poolTable);
  if (aiController_) aiController_->Init(*this, enemy, ai_);
  if (IHolyEffectController* holy = holyEffectController_.Get()) holy->Init(*this, poolTable);
  knockbackController_->Inject(data_.get());
  if (Engine::GameObject* shadow = shadow_.Get()) shadow->SetActive(true);
  if (EnemyAnimationController* animation = animationController_.Get()) {
    animation->Initialize(enemyAudio);
    // Holds the pose until StartAI sets the speed to 1.
    animation->SetAnimationSpeed(0.0f);
  }
  // Runs on without being awaited; the token ties its delay to this life.
  Tasks::Forget(StartHeroicTransformation(life_.Token()));
  // Effects the model already carries go through the same handler here, so a view bound late does
  // not miss them.
  for (const auto& effect : enemy->AppliedActiveEffects()) OnEffectAdded(effect);
  if (TamberWorks::EnemyInfoPanel* panel = infoPanel_.Get()) {
    panel->Init(enemy, std::string(EnemyAssetId()), enemy->Data(), enemySettings_);
    panel->Toggle(true);
  }
  if (Engine::Physics::Rigidbody* body = rigidbody_.Get()) body->SetIsKinematic(true);
  // The rules roll the drop at the death; the scene shows it.
  if (auto* dropper = dynamic_cast<CoreLogic::Characters::Enemy*>(enemy.get()))
    lootDropped_ =
        dropper->LootDropped().Connect([this](const CoreLogic::Loot::Loot& loot) { DropLoot(loot); });
  // Set last, so ticks and collision damage pass a reused view by until its binding is complete.
  isAlive_ = true;
}

Tasks::Task<void> EnemyController::StartHeroicTransformation(Tasks::CancellationToken life) {
  EnemyHeroicViewController* heroic = heroicViewController_.Get();
  if (heroic == nullptr) co_return;
  // Switched off first, because a reused view may still show the heroic look of its last life. An
  // enemy that is not heroic stays that way.
  heroic->SetView(false);
  if (!enemySettings_.IsHeroic() || !scheduler_) co_return;
  // The component may be destroyed during the delay, so a handle crosses the wait and is looked up
  // again afterwards.
  const Engine::Handle<EnemyHeroicViewController> look(heroic);
  co_await scheduler_->Delay(HeroicDelay, Tasks::TimeKind::Game, life);
  if (EnemyHeroicViewController* shown = look.Get()) shown->SetView(true);
}

void EnemyController::StartAI() {
  if (EnemyAnimationController* animation = animationController_.Get()) animation->SetAnimationSpeed(1.0f);
  if (aiController_) aiController_->StartAI();
}

// Unlike Stop, this leaves the alive flag, colliders, effects, knockback and info panel alone, so
// the enemy remains in the battle but stands still.
void EnemyController::StopAI() {
  if (aiController_) aiController_->Stop();
  if (IEnemyAttackController* attack = attackController_.Get()) attack->Stop();
  StopMovement();
  if (Engine::Physics::Rigidbody* body = rigidbody_.Get()) body->SetIsKinematic(true);
  if (EnemyAnimationController* animation = animationController_.Get()) animation->SetAnimationSpeed(0.0f);
}

// Both this and LateUpdate tick the runner, and the runner updates its current behaviour only for
// the matching rate.
void EnemyController::FixedUpdate() {
  if (isAlive_ && aiController_) aiController_->Tick(AI::BehaviorUpdateType::Fixed);
}

void EnemyController::LateUpdate() {
  if (isAlive_ && aiController_) aiController_->Tick(AI::BehaviorUpdateType::Late);
}

void EnemyController::Select() {
  if (SelectionController* selection = selectionController_.Get()) selection->Select();
}

void EnemyController::Deselect() {
  if (SelectionController* selection = selectionController_.Get()) selection->Deselect();
}

void EnemyController::StopMovement() {
  // There is no blackboard before the first Init.
  if (!data_) return;
  data_->Reset();
  // Comes after the reset, because completing the running sequence may still run callbacks that
  // move the body.
  data_->ResetVelocity();
}

void EnemyController::DropLoot(const CoreLogic::Loot::Loot& loot) {
  if (auto* spawner = GetWorld().FindObjectOfType<ILootSpawnController>(true))
    spawner->SpawnLoot(loot, GetTransform().Position());
}

void EnemyController::ToggleFreeze(bool state) {
  if (aiController_) aiController_->TogglePause(state);
}

void EnemyController::RemoveEffects() {
  if (Characters::IDamageEffectController* effects = EffectController()) effects->RemoveAllEffects();
}

void EnemyController::ToggleColliders(bool value) {
  if (Engine::Physics::Collider* collider = moveCollider_.Get()) collider->SetEnabled(value);
  if (Engine::Physics::Collider* collider = collisionCollider_.Get()) collider->SetEnabled(value);
}

// Switching on also deselects the enemy and ends periodic contact damage; switching off restores
// only the colliders and the health display, and the latter stays hidden when the settings hide
// the bar.
void EnemyController::ToggleIgnore(bool state) {
  if (IsDestroyed()) return;
  isIgnoring_ = state;
  ToggleColliders(!state);
  if (TamberWorks::EnemyInfoPanel* panel = infoPanel_.Get())
    panel->ToggleHealthInfo(!state && !enemySettings_.IsHideHpBar());
  if (!state) return;
  Deselect();
  if (CollisionDamageDetector* detector = collisionDamageDetector_.Get()) detector->StopPeriodicDamage();
}

// Contact hurts only while the enemy is alive and its blackboard is marked as playing. The model
// applies the hit to the hero, with the asset id naming its source.
void EnemyController::SetCollisionDamage() {
  if (!data_ || !isAlive_ || !data_->IsPlaying) return;
  const auto enemy = Character();
  Player::PlayerController* hero = hero_.Get();
  if (!enemy || hero == nullptr) return;
  if (CoreLogic::BattleLogic::ICollisionDamageReciever* receiver = hero->CollisionDamageReciever()) {
    enemy->ApplyCollisionHit(*receiver, std::string(EnemyAssetId()),
                             CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind::Empty);
  }
  // Outside the receiver check: the contact is heard even when the hero offers no damage receiver.
  if (Audio::EnemyAudioController* audio = enemyAudioController_.Get()) audio->PlayCollisionSound();
}

void EnemyController::Divide() {
  if (EnemyFxController* fx = FxController()) fx->Divide();
}

void EnemyController::DivideOnEnemy(EnemyController& enemy) {
  // Kept as a handle, since a child may be destroyed before its parent; LiveDividedEnemies sorts
  // those out.
  dividedEnemies_.emplace_back(enemy);
  OnDivided.Emit(enemy);
}

void EnemyController::SetBossHpBar() {
  if (TamberWorks::EnemyInfoPanel* panel = infoPanel_.Get()) panel->SetBossHpBar();
  if (eventManager_ && Model() != nullptr) {
    eventManager_->PushEvent(
        CoreLogic::GameModes::MobsWave::StartBossWaveEvent{Model()->BaseHealthCharacteristic()});
  }
}

void EnemyController::OnDamageReceived(float count, float realCount, HitType type, const HitInfo& hitInfo) {
  CharacterController::OnDamageReceived(count, realCount, type, hitInfo);
  // Periodical damage would set the hit trigger again at each tick, so it does not play the
  // reaction. The damage event below goes out for it all the same.
  if (!HitTypeUtils::IsPeriodicalDamage(type)) {
    if (EnemyAnimationController* animation = animationController_.Get()) animation->ProcessHit();
  }
  if (!eventManager_) return;
  eventManager_->PushEvent(EnemyReceivedDamageEvent{this, count, realCount, type});
  if (type == HitType::Crit) eventManager_->PushEvent(BattleShakeCameraEvent{});
}

void EnemyController::OnDied(HitType type, const HitInfo& hitInfo) {
  // Kept: the rules side may let go of the model once it has reported the death.
  const auto enemy = Character();
  CharacterController::OnDied(type, hitInfo);
  if (!HitTypeUtils::IsPeriodicalDamage(type)) {
    if (Characters::CharacterFxController* fx = FxControllerBase())
      fx->OnDamageReceived(Characters::WeaponTypeOf(hitInfo));
  }
  Unsubscribe();
  // When there is neither an effect nor an animation to wait for, the whole way back to the pool
  // runs inside this call. The code below therefore uses the model kept above instead of asking
  // the view for it.
  ProcessDie();
  // A hit whose character is a patrolman ends here: no camera shake, kill event, boss event, reset
  // of characteristics or haptic follows.
  if (dynamic_cast<CoreLogic::Characters::IPatrolman*>(hitInfo.Character()) != nullptr) return;
  if (eventManager_) {
    if (type == HitType::Crit) eventManager_->PushEvent(BattleShakeCameraEvent{});
    const auto& common = enemy->Data().CommonData();
    eventManager_->PushEvent(CoreLogic::BattleLogic::Events::MonsterKilledEvent(
        common.ID(), enemySettings_.IsBoss(), common.MonsterKilledEventRequired));
  }
  auto* rulesEnemy = dynamic_cast<CoreLogic::Characters::Enemy*>(enemy.get());
  if (rulesEnemy != nullptr) {
    if (enemySettings_.IsBoss() && eventManager_) {
      const auto& matches = rulesEnemy->ResistsWeaponMatchCharacteristic();
      eventManager_->PushEvent(CoreLogic::ResistSystem::ResistibleBossEncounterFinishedEvent{
          enemy->Data().CommonData().ID(), enemy->ResistsParams(), matches.ResistsWeaponMatches(),
          matches.WeaknessWeaponMatches(), true});
    }
    // Comes after the boss event, which reads the weapon match characteristic of this same enemy.
    rulesEnemy->ResetCharacteristics();
  }
  PlayHaptic();
}

void EnemyController::PlayHaptic() {
  Haptic::HapticController* haptics = Haptic::HapticController::Instance();
  if (haptics == nullptr) return;
  haptics->PlayPreset(enemySettings_.IsBoss() ? Engine::Haptics::HapticPreset::MediumImpact
                                              : Engine::Haptics::HapticPreset::LightImpact);
}

// The push goes toward the given position, starting from the body when there is one and otherwise
// from the transform.
void EnemyController::OnKnockBackReceived(const Vector3& position, float distance) {
  if (!knockbackController_) return;
  const Engine::Physics::Rigidbody* body = rigidbody_.Get();
  const Vector3 from = body != nullptr ? body->Position() : GetTransform().Position();
  // Along the ground: the body cannot move up or down, so a height difference would only shorten the push.
  Vector3 direction = position - from;
  direction.y = 0.0f;
  // From (0, 1, 0) to (3, 2, 4) the flat difference is (3, 0, 4) with length 5, so the direction
  // is (0.6, 0, 0.8); a distance of 2 with a multiplier of 0.5 then pushes 1 unit. A position
  // straight above or below has almost no flat length, and the zero direction avoids dividing by
  // it.
  const float length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  direction = length > 0.00001f ? direction / length : Vector3(0.0f);
  knockbackController_->Play(direction, distance * enemySettings_.KnockBackMultiplier());
}

void EnemyController::OnCollisionEnter(const Engine::Physics::Collision& collision) {
  if (!data_ || collision.contactCount < 1) return;
  const Vector3 normal = collision.GetContact(0).normal;
  // Turns a wall normal into the nearest axis direction, judged by the larger flat part: (0.8, 0,
  // -0.6) becomes (1, 0, 0) and (0.3, 0, -0.9) becomes (0, 0, -1). Equal parts go to z.
  const Vector3 snapped = std::fabs(normal.x) > std::fabs(normal.z)
                              ? Vector3(normal.x >= 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f)
                              : Vector3(0.0f, 0.0f, normal.z >= 0.0f ? 1.0f : -1.0f);
  // Snapped normals consist of exact 0 and 1 values, so comparing them with == is reliable.
  // Touching the same wall direction again before the entry is taken out adds nothing, which
  // limits what this method queues to four entries.
  auto& bounces = data_->EnemyBounce();
  const bool queued =
      std::any_of(bounces.begin(), bounces.end(),
                  [&](const TamberWorks::EnemyBounce& bounce) { return bounce.Normal == snapped; });
  if (!queued) bounces.emplace_back(snapped);
}

void EnemyController::ProcessDie() {
  Deselect();
  Stop();
  // An enemy that is already not alive has no death to show, so it goes straight to the pool.
  if (!isAlive_) {
    ReturnToPool();
    return;
  }
  // Cleared before the effect and the animation start, since either may report back during its
  // call. From here on the ticks no longer reach the runner.
  isAlive_ = false;
  if (EnemyFxController* fx = FxController()) {
    fx->RunDieVfx([this] { DieFxFinished(); });
  } else {
    // A missing part counts as finished, otherwise the death would wait for a report that cannot
    // come.
    isDieEffectFinish_ = true;
  }
  if (EnemyAnimationController* animation = animationController_.Get()) {
    animation->SetDied(true);
  } else {
    isDieAnimationFinish_ = true;
  }
  // With both parts missing no callback would get here, so this call completes the death. While a
  // part is still running it returns at the flag check.
  ProcessDieFinished();
}

// Shared by death and by disabling. What it switches off, the colliders, the shadow and the info
// panel, is switched on again by ReturnToPool or the next Init.
void EnemyController::Stop() {
  if (TamberWorks::EnemyInfoPanel* panel = infoPanel_.Get()) panel->Toggle(false);
  RemoveEffects();
  if (IEnemyAttackController* attack = attackController_.Get()) attack->Stop();
  if (knockbackController_) knockbackController_->Clear();
  // Resets the blackboard before the runner is stopped, so guarded finishes of the running
  // sequence are dropped and the runner alone finishes the behaviour.
  StopMovement();
  // Init and StopAI leave the speed at 0, at which a death clip would not advance to its closing
  // event.
  if (EnemyAnimationController* animation = animationController_.Get(); animation && animation->Animator())
    animation->SetAnimationSpeed(1.0f);
  // Before the colliders go off: a behaviour that made the enemy untouchable undoes it as it finishes.
  if (data_ && aiController_) aiController_->Stop();
  ToggleColliders(false);
  if (Engine::GameObject* shadow = shadow_.Get()) shadow->SetActive(false);
}

void EnemyController::DieFxFinished() {
  isDieEffectFinish_ = true;
  ProcessDieFinished();
}

void EnemyController::DieAnimationFinished() {
  isDieAnimationFinish_ = true;
  ProcessDieFinished();
}

// Reached from both callbacks and from ProcessDie, in whatever order they come. If the effect ends
// after 0.5 s and the animation after 1.2 s, the first report returns at the check and the second
// removes the corpse. The heroic part is told ahead of the check, so it must bear hearing of one
// death more than once.
void EnemyController::ProcessDieFinished() {
  if (EnemyHeroicViewController* heroic = heroicViewController_.Get()) heroic->OnDied();
  if (!isDieEffectFinish_ || !isDieAnimationFinish_) return;
  if (EnemyFxController* fx = FxController()) {
    fx->DestroyCorpse([this] { ProcessDieFXFinished(); });
  } else {
    ProcessDieFXFinished();
  }
}

void EnemyController::ProcessDieFXFinished() {
  // Emitted before the return, because a pooled object may be handed out again as soon as it is
  // back.
  DieFinished.Emit(*this);
  ReturnToPool();
}

void EnemyController::ReturnToPool() {
  // Written while the object is still in use: an inactive animator would skip the flag and the
  // next life would start with it set. Without an animator, false reports nothing, so this cannot
  // start another round of death handling.
  if (EnemyAnimationController* animation = animationController_.Get()) animation->SetDied(false);
  if (EnemyFxController* fx = FxController()) fx->RunLiveVfx();
  ToggleColliders(true);
  // Both flags must be down for the next life, or its death would not wait for the effect and the
  // animation.
  isDieEffectFinish_ = false;
  isDieAnimationFinish_ = false;
  // Last, since the object may change hands once its item is in the pool.
  if (LevelBuilder::AssetItem* item = assetItem_.Get()) item->ReturnToPool();
}

// Takes a living enemy away without a death: no death effect, kill event or DieFinished, only
// Disabled. An enemy that is already dying is left to its own way to the pool, so it is not
// returned twice.
void EnemyController::DisableAndReturnToPool() {
  if (!isAlive_) return;
  // Cleared before the signal, so a listener that calls this method again returns at once.
  isAlive_ = false;
  Disabled.Emit();
  Unsubscribe();
  Stop();
  dieAnimationFinished_.Disconnect();
  lootDropped_.Disconnect();
  ReturnToPool();
}

// The connection is made anew at each enabling, which also restores the one DisableAndReturnToPool
// drops. The loot connection is renewed by Init instead.
void EnemyController::OnEnable() {
  if (EnemyAnimationController* animation = animationController_.Get())
    dieAnimationFinished_ = animation->OnDieFinished.Connect([this] { DieAnimationFinished(); });
}

void EnemyController::OnDisable() {
  dieAnimationFinished_.Disconnect();
}

void EnemyController::OnDestroy() {
  CharacterController::OnDestroy();
  // Ends a heroic delay still waiting, so the transformation does not outlast the view.
  life_.Cancel();
  if (knockbackController_) knockbackController_->Clear();
  // Listeners are told here as well, whether or not the enemy was disabled before, so they can let
  // go of the view.
  Disabled.Emit();
  dieAnimationFinished_.Disconnect();
  lootDropped_.Disconnect();
}

Vector3 EnemyController::SpawnPosition() const {
  return GetTransform().Position();
}

// Children whose handle no longer leads to an object are left out. The result holds plain
// pointers, so use it at once and do not store it.
std::vector<SpawnSystem::ISpawnableEnemy*> EnemyController::LiveDividedEnemies() const {
  std::vector<SpawnSystem::ISpawnableEnemy*> live;
  for (const auto& child : dividedEnemies_)
    if (EnemyController* enemy = child.Get()) live.push_back(enemy);
  return live;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
