/*
 * Drives the hero from two clocks: FixedUpdate runs Step for targeting, shooting and movement,
 * while Update regenerates health. Initialize injects the services, finds the companions and binds
 * the model; Set then turns on `moveLoop_`, without which Step never runs. Death turns the loop
 * off and freezes the body, and OnRiseFinished undoes both by calling Set again. `state_` records
 * whether the last step moved him, so that stopping work is done once. Companions, input and
 * services may each be absent, and the code tests for them before use.
 */
#include "ScenicLogic/Battle/Player/PlayerController.h"

#include <glm/geometric.hpp>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "Engine/GameObject.h"
#include "Engine/World.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::Player {

using CoreLogic::BattleLogic::UpgradeStats::UpgradeType;

void PlayerController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  equipmentManager_ = provider.GetService<CoreLogic::Equipment::IEquipmentManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

// Called from both Initialize and OnAwake, because the hero is initialized while still inactive
// and awakes later. The flag lets whichever comes first do the search; companions added to the
// object tree afterwards are not picked up.
void PlayerController::FindCompanions() {
  if (companionsFound_) return;
  companionsFound_ = true;
  const Engine::GameObject& object = GetGameObject();
  shooting_ = object.GetComponentInChildren<IPlayerShootingController>(true);
  animation_ = object.GetComponentInChildren<IPlayerAnimationController>(true);
  playerAbilitiesController_ = object.GetComponentInChildren<IPlayerAbilitiesController>(true);
  playerEnvironmentEffectsController_ =
      object.GetComponentInChildren<IPlayerEnvironmentEffectsController>(true);
  equipmentWeaponController_ = object.GetComponentInChildren<IEquipmentWeaponController>(true);
  effectController_ = GetComponentInChildren<Characters::IDamageEffectController>(true);
}

void PlayerController::OnAwake() {
  FindCompanions();
  mobsWave_ =
      Common::InterfaceHandle<IMobsWaveController>(GetWorld().FindObjectOfType<IMobsWaveController>(true));
  // The event manager must have been injected by now: nothing later retries this, so a hero who
  // awakes without it gets no speed upgrades and no base healing. These three subscriptions last
  // until OnDestroy, unlike the ultimate ability ones, which follow Subscribe and Unsubscribe.
  if (eventManager_ && !busSubscribed_) {
    busSubscribed_ = true;
    eventManager_->SubscribeTo<&PlayerController::OnStatUpgrade>(this);
    eventManager_->SubscribeTo<&PlayerController::OnHeroReturnToBase>(this);
    eventManager_->SubscribeTo<&PlayerController::OnHeroLeaveBase>(this);
  }
}

// The order matters. Injection fills the services that the subscriptions use, and FindCompanions
// must precede Init, which hands the model to the abilities and environment companions. If the
// search came later, those handles would be empty and both would be skipped without notice.
void PlayerController::Initialize(const std::shared_ptr<CoreLogic::Characters::PlayerCharacter>& model,
                                  const CoreLogic::Characteristics::CharacteristicsManager& characteristics) {
  Injection::ScenicInjector::Inject(*this);
  FindCompanions();
  Init(model);
  if (DamageCooldownController* cooldown = damageCooldownController_.Get()) cooldown->Init(model);
  if (shooting_) shooting_->Initialize(*this, model, characteristics);
  // This is the base that OnStatUpgrade adds to, so running Initialize again would drop the
  // upgrades gained so far.
  if (Moving::PlayerMovingController* moving = moving_.Get()) moving->SetSpeed(characteristics.MoveSpeed());
}

void PlayerController::Init(std::shared_ptr<CoreLogic::Characters::ICharacter> model) {
  // The move leaves the parameter empty, so everything below reads `model_` instead.
  CharacterControllerOf::Init(std::move(model));
  // The bar is requested once and kept; a later Init binds the same bar to the new model.
  if (worldHealthBar_ == nullptr) {
    if (auto bars = Common::InterfaceHandle<IWorldHealthBarController>(
            GetWorld().FindObjectOfType<IWorldHealthBarController>(true)))
      worldHealthBar_ = bars->GetPlayerHealthBar(hpBartTarget_.Get());
  }
  if (worldHealthBar_ != nullptr) worldHealthBar_->InitializeCharacter(model_, true);
  // A model of another kind is still bound and shown on the bar, but gets no abilities and no wall
  // or water reactions.
  const auto hero = std::dynamic_pointer_cast<CoreLogic::Characters::PlayerCharacter>(model_);
  if (playerAbilitiesController_ && hero) playerAbilitiesController_->Inject(hero);
  if (playerEnvironmentEffectsController_ && hero)
    playerEnvironmentEffectsController_->Setup(*this, hero->EnvironmentInteractionCharacteristic());
}

// Returns null both without a model, since dynamic_cast passes null through, and for a model that
// holds no such characteristic. The pointer carries no ownership, so use it at once and do not
// store it.
CoreLogic::Characteristics::HealthCharacteristic* PlayerController::HeroHealth() const {
  const auto* holder =
      dynamic_cast<const CoreLogic::Characteristics::IHealthCharacteristicHolder*>(model_.get());
  return holder != nullptr ? holder->HealthCharacteristic().get() : nullptr;
}

// Needs a bound model, which is dereferenced without a test. The handlers capture `this`, so each
// connection is kept in a field for Unsubscribe to cut.
void PlayerController::Subscribe() {
  CharacterControllerOf::Subscribe();
  auto& health = *model_->BaseHealthCharacteristic();
  healedConnection_ = health.Healed().Connect([this](float) {
    if (IPlayerFxController* fx = Fx()) fx->ShowHeal();
  });
  riseStartConnection_ = health.RiseStart().Connect([this] { OnRiseStart(); });
  if (auto hero = Character()) levelUpConnection_ = hero->LevelUp().Connect([this] { OnLevelUp(); });
  if (eventManager_) {
    eventManager_->SubscribeTo<&PlayerController::OnStartUltimateAbility>(this);
    eventManager_->SubscribeTo<&PlayerController::OnStopUltimateAbility>(this);
  }
}

void PlayerController::Unsubscribe() {
  CharacterControllerOf::Unsubscribe();
  if (model_) {
    healedConnection_.Disconnect();
    // Drops a level-up still waiting for the hero to rise; its effect is then not shown.
    deferredLevelUp_.Disconnect();
  }
  if (worldHealthBar_ != nullptr) worldHealthBar_->Unsubscribe();
  if (playerAbilitiesController_) playerAbilitiesController_->Unsubscribe();
  if (playerEnvironmentEffectsController_) playerEnvironmentEffectsController_->UnSubscribe();
  if (DamageCooldownController* cooldown = damageCooldownController_.Get()) cooldown->UnSubscribe();
  levelUpConnection_.Disconnect();
  if (model_) riseStartConnection_.Disconnect();
  if (eventManager_) {
    eventManager_->UnSubscribeFrom<&PlayerController::OnStartUltimateAbility>(this);
    eventManager_->UnSubscribeFrom<&PlayerController::OnStopUltimateAbility>(this);
  }
}

void PlayerController::TeleportWithPets(const Vector3& position) {
  GetTransform().SetPosition(position);
  std::vector<Engine::GameObject*> pets;
  GetWorld().FindGameObjectsWithTag(kPetTag, pets);
  // Pets take the hero's position as read back, height included, whereas Set puts them on the
  // ground.
  for (Engine::GameObject* pet : pets) pet->GetTransform().SetPosition(GetTransform().Position());
  if (auto* camera = GetWorld().FindObjectOfType<ICameraMovingController>(true))
    camera->SetTarget(GetGameObject());
}

// Also the way back into the step loop after a rise. The loop is stopped first and restarted only
// at the end, so without an input the hero is placed and stays still, and the pets are not moved.
void PlayerController::Set(const Vector3& position) {
  if (Moving::PlayerMovingController* moving = moving_.Get()) moving->SetPosition(position);
  StopStepLoop();
  if (!input_) return;
  input_->Reset();
  // Kept for the step on which he starts to move; the choice at the top of every step reads the
  // current range instead.
  loopRange_ = shooting_ ? shooting_->AttackRange() : 0.0f;
  ChooseTarget(loopRange_);
  std::vector<Engine::GameObject*> pets;
  GetWorld().FindGameObjectsWithTag(kPetTag, pets);
  // On the ground beneath him: he may start his entrance in the air, pets walk on the ground.
  for (Engine::GameObject* pet : pets) pet->GetTransform().SetPosition({position.x, 0.0f, position.z});
  moveLoop_ = true;
  loopFrom_ = GetWorld().GetTime().FrameCount();
}

// The result is handed to the shooting even when it is null, which clears the old target. The
// emitter point has a random offset, so two calls within one step may measure from slightly
// different places.
Characters::CharacterController* PlayerController::ChooseTarget(float range) {
  if (!shooting_) return nullptr;
  const Vector3 emitter = shooting_->EmitPosition();
  Characters::CharacterController* target =
      enemiesManager_ ? enemiesManager_->GetClosestEnemy(emitter, range) : nullptr;
  shooting_->SetTarget(target);
  return target;
}

// If Set ran in frame 120, physics steps that still report frame 120 do nothing, and the first one
// in frame 121 calls Step.
void PlayerController::FixedUpdate() {
  // A loop started during a frame runs from the next physics step on.
  if (moveLoop_ && GetWorld().GetTime().FrameCount() > loopFrom_) Step();
}

void PlayerController::Step() {
  Moving::PlayerMovingController* moving = moving_.Get();
  Characters::CharacterController* target = nullptr;
  if (shooting_) {
    // Chosen again at every step, so a range upgrade takes effect at once.
    target = ChooseTarget(shooting_->AttackRange());
    if (target != nullptr) {
      shooting_->StartShooting();
    } else {
      shooting_->StopDisposable();
    }
  }
  IPlayerInputSource* source = input_ ? input_->ActiveSource() : nullptr;
  if (source != nullptr && source->IsPressed()) {
    const Vector3 direction{source->Horizontal(), 0.0f, source->Vertical()};
    // The limit is on the squared length, so it means a stick length of 0.00001: a tilt of
    // 0.000005 gives 2.5e-11 and returns. State, animation and step sound stay as they were; the
    // shooting was already updated above.
    if (glm::dot(direction, direction) < kCentreSquaredLength) return;
    // Runs only on the step that turns idle into moving, and uses the range stored by Set. The
    // InRange test below sees this newer target.
    if (state_ != PlayerState::Move) target = ChooseTarget(loopRange_);
    state_ = PlayerState::Move;
    if (moving != nullptr) moving->MovePlayer(direction);
    if (animation_) {
      if (shooting_ && shooting_->InRange()) {
        const Vector3 turned = GetTransform().Rotation() * direction;
        animation_->SetMoveDirection(turned.x, turned.z);
      } else {
        animation_->SetMoveDirection(0.0f, 0.0f);
      }
      animation_->SetRun();
    }
    if (Audio::PlayerAudioController* audio = audio_.Get()) audio->PlayStepSound();
  } else {
    // Read before SetIdle, which overwrites `state_`. The stop calls below thus run once, on the
    // step where the stick is released, and not on every idle step.
    const bool wasMoving = state_ == PlayerState::Move;
    Audio::PlayerAudioController* audio = audio_.Get();
    if (wasMoving && audio != nullptr) audio->StopStepSound();
    if (state_ != PlayerState::Idle) SetIdle();
    if (wasMoving && moving != nullptr) {
      if (target != nullptr) {
        moving->StopPlayer();
      } else {
        moving->StopPlayerWithRotation();
      }
    }
  }
  if (moving != nullptr) moving->ResetForces();
}

void PlayerController::Update() {
  if (!model_) return;
  // Regeneration pauses while a mob wave is playing.
  if (mobsWave_ && mobsWave_->IsPlaying()) return;
  CoreLogic::Characteristics::HealthCharacteristic* health = HeroHealth();
  if (health == nullptr) return;
  const float frameTime = GetWorld().GetTime().DeltaTime();
  // Scaling by frame time makes the rate independent of frame rate: at 2 health per second, a
  // frame of 0.02 s adds 0.04.
  health->AddHealth(frameTime * health->RegenerationHealthPerSec());
  health->ApplyPercentRegenerationPerTick(frameTime);
}

void PlayerController::OnStatUpgrade(
    const CoreLogic::BattleLogic::UpgradeStats::Events::StatsUpgradedEvent& event) {
  if (event.Type != UpgradeType::MoveSpeed) return;
  // The value is added, not multiplied: speed 5 with events of 0.5 and 0.5 ends at 6.
  if (Moving::PlayerMovingController* moving = moving_.Get()) moving->SetSpeed(moving->Speed() + event.Value);
}

void PlayerController::OnHeroReturnToBase(const ReturnToBaseEvent& /*event*/) {
  // Dropping the old timer first means that two returns without a leave between them still heal at
  // the single rate.
  healSub_.Dispose();
  if (!timers_) return;
  healSub_ = timers_->Every(kBaseHealPeriod, Engine::Tasks::TimeKind::Game, [this] {
    // A hero who died in the base stays dead until he rises: healed, he would count as alive.
    if (model_ && !model_->BaseHealthCharacteristic()->IsAlive()) return;
    if (auto hero = Character()) hero->ReturnToBaseHeal();
  });
}

void PlayerController::OnHeroLeaveBase(const LeaveFromBaseEvent& /*event*/) {
  healSub_.Dispose();
}

void PlayerController::OnStartUltimateAbility(const Abilities::StartUltimateAbility& /*event*/) {
  if (IPlayerFxController* fx = Fx()) fx->ShowUltimateEffect();
}

void PlayerController::OnStopUltimateAbility(const Abilities::StopUltimateAbility& /*event*/) {
  if (IPlayerFxController* fx = Fx()) fx->HideUltimateEffect();
}

void PlayerController::OnDied(HitType type, const HitInfo& hitInfo) {
  CharacterControllerOf::OnDied(type, hitInfo);
  if (eventManager_)
    eventManager_->PushEvent(CoreLogic::BattleLogic::Events::PlayerDeath{hitInfo.ProjectileInfo().Source});
  if (shooting_) shooting_->StopDisposable();
  // Must come before SetDead below, or the idle animation would be requested last and replace the
  // death one.
  SetIdle();
  if (input_) input_->Hide();
  // Without this the next physics step would go on steering and animating a dead hero.
  StopStepLoop();
  if (Moving::PlayerMovingController* moving = moving_.Get()) {
    moving->StopPlayer();
    // A kinematic body is not pushed by forces or collisions; OnRiseFinished switches this back.
    if (Engine::Physics::Rigidbody* body = moving->Body()) body->SetIsKinematic(true);
    moving->ResetForces();
  }
  if (animation_) animation_->SetDead();
  if (Audio::PlayerAudioController* audio = audio_.Get()) {
    audio->StopStepSound();
    audio->PlayDeathSound();
  }
}

// The rise ends in OnRiseFinished on either path: after the effect has stopped, or at once when
// there is no effect component.
void PlayerController::OnRiseStart() {
  if (eventManager_) eventManager_->PushEvent(PlayerRiseStarted{});
  if (IPlayerFxController* fx = Fx()) {
    fx->ShowResurrection([this] { OnRiseFinished(); });
  } else {
    OnRiseFinished();
  }
}

void PlayerController::OnRiseFinished() {
  // The effect may end long after it started, so the model is tested again.
  if (!model_) return;
  model_->BaseHealthCharacteristic()->RiseFinish();
  if (Moving::PlayerMovingController* moving = moving_.Get()) {
    if (Engine::Physics::Rigidbody* body = moving->Body()) body->SetIsKinematic(false);
  }
  if (animation_) animation_->Revive();
  if (input_) {
    input_->Reset();
    input_->Show();
  }
  state_ = PlayerState::Idle;
  // Restarts the loop that OnDied stopped, at the place where he lies; it also resets the input
  // and gathers the pets beneath him.
  Set(GetTransform().Position());
  if (eventManager_) eventManager_->PushEvent(PlayerRiseFinished{});
}

// A level-up gained while dead is held until RiseFinished, so that its effect and sound do not
// play on a dead hero.
void PlayerController::OnLevelUp() {
  if (!model_) return;
  if (model_->BaseHealthCharacteristic()->IsAlive()) {
    ShowLevelUp();
    return;
  }
  deferredLevelUp_ = model_->BaseHealthCharacteristic()->RiseFinished().Connect([this] {
    // Cut on first use, so that later rises do not show the same level-up again.
    deferredLevelUp_.Disconnect();
    ShowLevelUp();
  });
}

void PlayerController::ShowLevelUp() {
  if (IPlayerFxController* fx = Fx()) fx->ShowLevelUp();
  if (Audio::PlayerAudioController* audio = audio_.Get()) audio->PlayLevelUpSound();
}

void PlayerController::OnDamageReceived(float count, float realCount, HitType type, const HitInfo& hitInfo) {
  CharacterControllerOf::OnDamageReceived(count, realCount, type, hitInfo);
  if (Audio::PlayerAudioController* audio = audio_.Get()) audio->PlayDamageSound();
}

// A call made before Init has obtained a bar is lost; the value is not remembered for later.
void PlayerController::SetActiveHud(bool value) {
  if (worldHealthBar_ != nullptr) worldHealthBar_->SetActive(value);
}

void PlayerController::InitializeFx() {
  if (IPlayerFxController* fx = Fx()) fx->Init(true);
}

// Overwrites `state_`, so a caller that needs to know whether he was moving must read it first.
void PlayerController::SetIdle() {
  state_ = PlayerState::Idle;
  if (animation_) animation_->SetIdle();
}

void PlayerController::OnStageLoaded() {
  if (auto hero = Character()) hero->OnStageLoaded();
}

// Gives an empty list until FindCompanions has run, just as for a hero without a weapon component;
// ask only after Initialize.
std::vector<std::string> PlayerController::GetPoolItems() const {
  return equipmentWeaponController_ ? equipmentWeaponController_->GetPoolItems() : std::vector<std::string>{};
}

CoreLogic::BattleLogic::ICollisionDamageReciever* PlayerController::CollisionDamageReciever() const {
  return dynamic_cast<CoreLogic::BattleLogic::ICollisionDamageReciever*>(model_.get());
}

CoreLogic::Characteristics::BaseHealthCharacteristic* PlayerController::BaseHealthCharacteristic() const {
  return model_ ? model_->BaseHealthCharacteristic().get() : nullptr;
}

CoreLogic::BattleLogic::ActiveEffects::IEffectApplier* PlayerController::EffectApplier() const {
  return dynamic_cast<CoreLogic::BattleLogic::ActiveEffects::IEffectApplier*>(model_.get());
}

IPlayerFxController* PlayerController::Fx() const {
  Characters::CharacterFxController* fx = characterFxController_.Get();
  if (fx == nullptr) return nullptr;
  auto* hero = dynamic_cast<IPlayerFxController*>(fx);
  if (hero == nullptr) throw std::bad_cast();
  return hero;
}

CoreLogic::Equipment::WeaponType PlayerController::WeaponType() const {
  return equipmentManager_ ? equipmentManager_->GetWeaponType() : CoreLogic::Equipment::WeaponType::None;
}

Engine::GameObject* PlayerController::MovingCollider() const {
  const Moving::PlayerMovingController* moving = moving_.Get();
  return moving != nullptr ? moving->MovingCollider() : nullptr;
}

// The timer's callback captures `this`, so it must be disposed of here. The flag limits the
// unsubscribing to what OnAwake subscribed, and the base class is torn down last.
void PlayerController::OnDestroy() {
  if (eventManager_ && busSubscribed_) {
    eventManager_->UnSubscribeFrom<&PlayerController::OnHeroReturnToBase>(this);
    eventManager_->UnSubscribeFrom<&PlayerController::OnHeroLeaveBase>(this);
    eventManager_->UnSubscribeFrom<&PlayerController::OnStatUpgrade>(this);
  }
  StopStepLoop();
  healSub_.Dispose();
  CharacterControllerOf::OnDestroy();
}

}  // namespace TW::RH::ScenicLogic::Battle::Player
