/*
 * Spawns pooled battle effects as asynchronous tasks and keeps track of which ones are still out,
 * so that a stage clear can take them back. Public calls forward to private tasks that share one
 * path: take an item from the pool table, place it, find the expected component, list it, then
 * initialise or play it. Two lists of item handle plus use count record what is out, and anything
 * resuming after a wait checks its own entry before touching the object. Two cancellation sources
 * bound the waits: one lasts as long as the spawner, the other is renewed by each clearing.
 * Services and the pool table have to be set before spawning.
 */
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectMetaController.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/Characters/CharacterFxController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/AimingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/CollisionEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnemyShootingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/PetCollisiongEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/PetShootingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/SpawnEEController.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

using LevelBuilder::BattleAssetItem;
using TW::RH::Common::Quaternion;
using ItemPtr = std::shared_ptr<BattleAssetItem>;

namespace {

// Lists grow by doubling; before one grows, the entries no longer in use are dropped, so a long stage
// keeps at most about twice what it holds.
constexpr size_t kFirstCompaction = 16;

}  // namespace

EnvironmentEffectMetaController::EnvironmentEffectMetaController() = default;

EnvironmentEffectMetaController::~EnvironmentEffectMetaController() {
  // Only the waits are ended here. Handing listed objects back is the work of OnDestroy, which
  // runs Destroy first.
  life_.Cancel();
  moveDisposables_.Cancel();
}

void EnvironmentEffectMetaController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  // Later code tests each of these pointers before using it: a missing log falls back to the
  // world's log, a missing tween manager means no movement, and a missing scheduler ends any spawn
  // that has to wait.
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  log_ = provider.GetService<Engine::Log>();
}

void EnvironmentEffectMetaController::Initialize(
    std::shared_ptr<PoolTable> poolTable, Characters::CharacterController* playerCharacterController,
    Player::IPlayerShootingController* playerShootingController) {
  // A take already in progress holds its own reference to the earlier table, so replacing the
  // table affects only later takes.
  poolTable_ = std::move(poolTable);
  playerCharacterController_ = playerCharacterController;
  playerShootingController_ = playerShootingController;
}

// ---- listing -------------------------------------------------------------------------------------

bool EnvironmentEffectMetaController::InUse(const Listed& entry) {
  const BattleAssetItem* item = entry.item.Get();
  // The use count is what tells a stale entry from a live one. If an entry was recorded at use 5
  // and the same object now reports 6, the object is alive and active but belongs to a later use,
  // so the entry no longer counts.
  return item != nullptr && item->Uses() == entry.use && item->GetGameObject().ActiveSelf();
}

size_t EnvironmentEffectMetaController::CountInUse(const std::vector<Listed>& list) {
  // The size of a list is not the answer, because entries whose object has gone back stay in it
  // until List compacts or Destroy empties it.
  return static_cast<size_t>(std::count_if(list.begin(), list.end(), &InUse));
}

void EnvironmentEffectMetaController::List(std::vector<Listed>& list, BattleAssetItem& item) {
  // The sweep runs only when the next push would have to reallocate, so its linear cost is paid
  // rarely. With 16 slots full and 10 of them stale, 6 entries remain, the new one makes 7 and the
  // buffer is kept; with all 16 in use nothing is dropped and the push grows the vector. Since
  // entries can move or vanish here, a caller that needs its entry later copies back() at once.
  if (list.size() == list.capacity() && list.size() >= kFirstCompaction)
    list.erase(std::remove_if(list.begin(), list.end(), [](const Listed& entry) { return !InUse(entry); }),
               list.end());
  // The use count is read at this moment, so the item must already be taken from the pool and not
  // yet returned, or the entry would describe the wrong use.
  list.push_back({Engine::Handle<BattleAssetItem>(item), item.Uses()});
}

size_t EnvironmentEffectMetaController::ActiveEffectCount() const {
  return CountInUse(allEffects_);
}

size_t EnvironmentEffectMetaController::ActiveParticleCount() const {
  return CountInUse(allFxController_);
}

bool EnvironmentEffectMetaController::HoldsMovement() const {
  // Finished movements stay in the vector until the next moving spawn or Destroy removes them, so
  // a non-empty vector alone does not mean that something is moving.
  return std::any_of(allEffectsSequence_.begin(), allEffectsSequence_.end(),
                     [](const Engine::Tween::Tween& tween) { return tween.IsActive(); });
}

// ---- taking from the pool ------------------------------------------------------------------------

Engine::Tasks::Task<ItemPtr> EnvironmentEffectMetaController::TakeAsync(std::string id) {
  // The local reference keeps the table alive across the wait, even if the member is replaced or
  // the spawner goes away meanwhile.
  const auto table = poolTable_;
  if (!table) co_return nullptr;
  // The token is copied before suspending, so that after resuming the task can ask whether the
  // spawner ended without reading a member of it.
  const Engine::Tasks::CancellationToken life = life_.Token();
  ItemPtr item = co_await table->GetItemAsync(std::move(id));
  // The item arrived for a spawner that has ended. Nobody would list or start it, so it goes
  // straight back, and the caller sees the same null as for a pool that gave nothing.
  if (item && life.IsCancellationRequested()) {
    item->ReturnToPool();
    co_return nullptr;
  }
  co_return item;
}

Engine::Tasks::Task<bool> EnvironmentEffectMetaController::WaitAsync(double seconds) {
  // Zero or negative time does not suspend and needs no scheduler; the answer is simply whether
  // the spawner is still running.
  if (seconds <= 0.0) co_return !life_.Token().IsCancellationRequested();
  if (!scheduler_) co_return false;
  try {
    co_await scheduler_->Delay(seconds, Engine::Tasks::TimeKind::Game, life_.Token());
  } catch (const Engine::Tasks::TaskCanceled&) {
    // Cancellation becomes a plain false, so callers need a single test. Any other exception still
    // passes through to the awaiting task.
    co_return false;
  }
  co_return true;
}

void EnvironmentEffectMetaController::Refuse(BattleAssetItem& item, const std::string& id,
                                             std::string_view expected) const {
  // The item goes back whether or not a log is found; the log only affects the message.
  Engine::Log* log = log_ ? log_.get() : GetWorld().GetLog();
  if (log != nullptr) log->Error(fmt::format("{0} does not contain {1} component.", id, expected));
  // Back to its pool rather than left placed and out of it.
  item.ReturnToPool();
}

Engine::Tasks::Task<EEController*> EnvironmentEffectMetaController::SpawnAsync(std::string id,
                                                                               Vector3 spawnPosition) {
  const Engine::Tasks::CancellationToken life = life_.Token();
  // The id is copied rather than moved, because Refuse still needs it for its message below.
  ItemPtr item = co_await TakeAsync(id);
  if (!item) {
    Engine::Log* log = log_ ? log_.get() : nullptr;
    // A null item means either that the pool gave nothing or that the spawner ended during the
    // wait. Only the first is an error, so the world is asked for its log, and the message
    // written, only while the token is live.
    if (!life.IsCancellationRequested() && log == nullptr) log = GetWorld().GetLog();
    if (!life.IsCancellationRequested() && log != nullptr)
      log->Error("Failed to get effect asset, it's NULL");
    co_return nullptr;
  }
  item->GetTransform().SetPosition(spawnPosition);
  // The lookup is by the base controller type. Callers cast to the kind they can start, so an item
  // of another kind passes here and is sorted out by them.
  auto* controller = item->GetGameObject().GetComponent<EEController>();
  if (controller == nullptr) {
    Refuse(*item, id, EEController::kFullTypeName);
    co_return nullptr;
  }
  co_return controller;
}

// ---- particles -----------------------------------------------------------------------------------

Engine::Tasks::Task<> EnvironmentEffectMetaController::SpawnParticleAsync(const std::string& effectName,
                                                                          const Vector3& spawnPosition,
                                                                          const Quaternion& spawnRotation,
                                                                          float startDelay, bool usePool) {
  // This is not a coroutine itself: the references are copied into the by-value parameters of the
  // task during this call, so the caller's arguments may end before the task does. The other
  // forwarding methods rely on the same arrangement.
  return SpawnParticleCoreAsync(effectName, spawnPosition, spawnRotation, startDelay, usePool);
}

Engine::Tasks::Task<> EnvironmentEffectMetaController::SpawnParticleCoreAsync(
    std::string effectName, Vector3 spawnPosition, Quaternion spawnRotation, float startDelay, bool usePool) {
  if (effectName.empty()) co_return;
  // The delay is spent before anything is taken, so a spawn cancelled here has no item to hand
  // back.
  if (startDelay > 0.0f && !co_await WaitAsync(startDelay)) co_return;
  ItemPtr item = co_await TakeAsync(effectName);
  if (!item) co_return;
  item->GetTransform().SetPosition(spawnPosition);
  item->GetTransform().SetRotation(spawnRotation);
  auto* fx = item->GetGameObject().GetComponent<Characters::FxController>();
  if (fx == nullptr) {
    Refuse(*item, effectName, Characters::FxController::kFullTypeName);
    co_return;
  }
  // The finish callbacks hold a handle and nothing of the spawner, so they can run after the
  // spawner is gone, and an object destroyed earlier reads as null.
  const Engine::Handle<BattleAssetItem> handle(*item);
  if (usePool) {
    List(allFxController_, *item);
    // The use is captured with the callback for the same reason as in a list entry. If it was 3
    // and Destroy has returned the item, which was then taken again as use 4, a late finish leaves
    // the new use alone.
    fx->Play([handle, use = item->Uses()] {
      BattleAssetItem* played = handle.Get();
      if (played != nullptr && played->Uses() == use) played->ReturnToPool();
    });
    co_return;
  }
  fx->Play([handle] {
    if (BattleAssetItem* played = handle.Get()) played->GetGameObject().Destroy();
  });
}

void EnvironmentEffectMetaController::SpawnParticle(const std::string& effectName,
                                                    const Vector3& spawnPosition,
                                                    const Quaternion& spawnRotation, float spawnDelay) {
  Engine::Tasks::Forget(SpawnParticleAsync(effectName, spawnPosition, spawnRotation, spawnDelay, true));
}

void EnvironmentEffectMetaController::SpawnParticleDuration(const std::string& effectName,
                                                            Engine::Transform* parent,
                                                            const Vector3& spawnPosition,
                                                            const Quaternion& spawnRotation, float duration) {
  if (effectName.empty()) return;
  // The parent is wrapped in a handle because it may be destroyed while the pool is still
  // delivering the item.
  Engine::Tasks::Forget(SpawnParticleDurationAsync(effectName, Engine::Handle<Engine::Transform>(parent),
                                                   spawnPosition, spawnRotation, duration));
}

Engine::Tasks::Task<> EnvironmentEffectMetaController::SpawnParticleDurationAsync(
    std::string effectName, Engine::Handle<Engine::Transform> parent, Vector3 spawnPosition,
    Quaternion spawnRotation, float duration) {
  ItemPtr item = co_await TakeAsync(effectName);
  if (!item) co_return;
  item->GetTransform().SetPosition(spawnPosition);
  item->GetTransform().SetRotation(spawnRotation);
  // A parent that has gone by now is not an error: the particle stays unparented at the position
  // and rotation set above.
  if (Engine::Transform* under = parent.Get()) item->GetTransform().SetParent(under, true);
  auto* fx = item->GetGameObject().GetComponent<Characters::FxController>();
  if (fx == nullptr) {
    Refuse(*item, effectName, Characters::FxController::kFullTypeName);
    co_return;
  }
  List(allFxController_, *item);
  // This is a copy, not a reference: during the wait below the list may be compacted, reallocated
  // or swapped away by Destroy.
  const Listed entry = allFxController_.back();
  // No finish callback is given, so the return comes from the end of the wait below or from
  // Destroy, not from the particle finishing.
  fx->Play(nullptr);
  // A false result means that the spawner ended. OnDestroy hands listed particles back before it
  // cancels this wait, so there is nothing left to return here. A duration of 0 or less does not
  // wait, and the particle goes back right after it was played.
  if (!co_await WaitAsync(duration)) co_return;
  // Returned only from the use it was spawned for.
  if (InUse(entry)) entry.item.Get()->ReturnToPool();
}

// ---- effects -------------------------------------------------------------------------------------

void EnvironmentEffectMetaController::SpawnEnvironmentEffect(const std::string& effectName,
                                                             DamageApplierPtr damageApplier,
                                                             const Vector3& spawnPosition,
                                                             const std::string& targetTag, float duration) {
  if (effectName.empty()) return;
  Engine::Tasks::Forget(
      SpawnGroundAsync(effectName, std::move(damageApplier), spawnPosition, targetTag, duration));
}

Engine::Tasks::Task<> EnvironmentEffectMetaController::SpawnGroundAsync(std::string effectName,
                                                                        DamageApplierPtr damageApplier,
                                                                        Vector3 spawnPosition,
                                                                        std::string targetTag,
                                                                        float duration) {
  EEController* controller = co_await SpawnAsync(effectName, spawnPosition);
  if (controller == nullptr) co_return;
  // A controller of another kind is not initialised, but it is still listed below, so Destroy can
  // take it back.
  if (auto* timed = dynamic_cast<EnvironmentEffectController*>(controller))
    timed->Init(playerCharacterController_.Get(), std::move(damageApplier), 0.0f, duration, targetTag);
  if (BattleAssetItem* item = controller->BattleAssetItem()) List(allEffects_, *item);
}

Engine::Tasks::Task<EEController*> EnvironmentEffectMetaController::AttachAsync(
    std::string effectName, Vector3 spawnPosition, Engine::Handle<Engine::Transform> parent) {
  if (effectName.empty()) co_return nullptr;
  EEController* controller = co_await SpawnAsync(effectName, spawnPosition);
  if (controller == nullptr) co_return nullptr;
  // Listing comes before the parenting and before the caller's cast, so an effect that turns out
  // to be of the wrong kind is still handed back by Destroy.
  if (BattleAssetItem* item = controller->BattleAssetItem()) List(allEffects_, *item);
  if (Engine::Transform* under = parent.Get()) {
    controller->GetTransform().SetParent(under, true);
    // This has to follow SetParent: parenting with world placement kept recomputes the local
    // rotation, so an identity set earlier would be lost. With it set here, the effect turns with
    // its parent.
    controller->GetTransform().SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  }
  co_return controller;
}

Engine::Tasks::Task<EnvironmentEffectController*> EnvironmentEffectMetaController::SpawnEnvironmentEffect(
    const std::string& effectName, DamageApplierPtr damageApplier, const Vector3& spawnPosition,
    Engine::Transform* parent, const std::string& targetTag, float delay, float duration) {
  return SpawnUnderParentAsync(effectName, std::move(damageApplier), spawnPosition,
                               Engine::Handle<Engine::Transform>(parent), targetTag, delay, duration);
}

Engine::Tasks::Task<EnvironmentEffectController*> EnvironmentEffectMetaController::SpawnUnderParentAsync(
    std::string effectName, DamageApplierPtr damageApplier, Vector3 spawnPosition,
    Engine::Handle<Engine::Transform> parent, std::string targetTag, float delay, float duration) {
  EEController* controller = co_await AttachAsync(std::move(effectName), spawnPosition, parent);
  // A dynamic_cast of null gives null, so the single test below covers both a failed spawn and a
  // controller of another kind.
  auto* timed = dynamic_cast<EnvironmentEffectController*>(controller);
  if (timed == nullptr) co_return nullptr;
  timed->Init(playerCharacterController_.Get(), std::move(damageApplier), delay, duration, targetTag);
  co_return timed;
}

Engine::Tasks::Task<CollisionEEController*> EnvironmentEffectMetaController::SpawnCollisionEffectAsync(
    const std::string& effectName, DamageApplierPtr damageApplier, const Vector3& spawnPosition,
    Engine::Transform* parent) {
  return SpawnCollisionAsync(effectName, std::move(damageApplier), spawnPosition,
                             Engine::Handle<Engine::Transform>(parent));
}

Engine::Tasks::Task<CollisionEEController*> EnvironmentEffectMetaController::SpawnCollisionAsync(
    std::string effectName, DamageApplierPtr damageApplier, Vector3 spawnPosition,
    Engine::Handle<Engine::Transform> parent) {
  EEController* controller = co_await AttachAsync(std::move(effectName), spawnPosition, parent);
  auto* contact = dynamic_cast<CollisionEEController*>(controller);
  if (contact == nullptr) co_return nullptr;
  contact->Init(playerCharacterController_.Get(), std::move(damageApplier));
  // The caller gets a plain pointer to a pooled object and does not own it; Destroy can send the
  // object back while the caller still holds the pointer.
  co_return contact;
}

void EnvironmentEffectMetaController::SpawnEnvironmentEffect(
    const std::string& effectName, DamageApplierPtr damageApplier, Characters::CharacterController* shooter,
    const Vector3& spawnPosition, const Vector3& spawnTargetPosition, float speed, float delay,
    ShotSequencePtr shotSequence, const std::string& targetTag) {
  if (effectName.empty()) return;
  Engine::Tasks::Forget(SpawnTowardAsync(
      effectName, std::move(damageApplier), Engine::Handle<Characters::CharacterController>(shooter),
      spawnPosition, spawnTargetPosition, speed, delay, std::move(shotSequence), targetTag));
}

Engine::Tasks::Task<> EnvironmentEffectMetaController::SpawnTowardAsync(
    std::string effectName, DamageApplierPtr damageApplier,
    Engine::Handle<Characters::CharacterController> shooter, Vector3 spawnPosition,
    Vector3 spawnTargetPosition, float speed, float delay, ShotSequencePtr shotSequence,
    std::string targetTag) {
  // A negative speed means no flight: the effect appears at the target, and the travel time below
  // is 0 as well. A speed of exactly 0 also gives no travel but leaves the effect at its spawn
  // position.
  if (speed < 0.0f) spawnPosition = spawnTargetPosition;
  EEController* controller = co_await SpawnAsync(effectName, spawnPosition);
  if (controller == nullptr) co_return;
  BattleAssetItem* item = controller->BattleAssetItem();
  // Without an item there is no entry to check after the wait, so the effect could not be started
  // safely later.
  if (item == nullptr) co_return;
  List(allEffects_, *item);
  const Listed entry = allEffects_.back();
  // The test on speed also keeps the division away from zero. A distance of 12 at speed 4 gives 3
  // seconds, and with a delay of 0.5 the wait below lasts 3.5.
  const float travel = speed > 0.0f ? glm::distance(spawnPosition, spawnTargetPosition) / speed : 0.0f;
  if (travel > 0.0f && tweens_) {
    // Finished movements are pruned here, just before one is added, which keeps the vector from
    // growing over a long stage.
    std::erase_if(allEffectsSequence_, [](const Engine::Tween::Tween& tween) { return !tween.IsActive(); });
    auto movement = Engine::Tween::Move(*tweens_, controller->GetTransform(), spawnTargetPosition, travel);
    movement.SetEase(Engine::Tween::Ease::Linear);
    allEffectsSequence_.push_back(movement);
  }
  // The start is timed by the scheduler rather than by the movement finishing, so it comes at the
  // same moment when there is no tween manager.
  if (!co_await WaitAsync(static_cast<double>(travel) + delay)) co_return;
  // A stage load (or anyone) may have taken the effect back meanwhile: then it is not ours to start.
  if (!InUse(entry)) co_return;
  // The controller pointer from before the wait may be used again only because the check above
  // showed its item to be alive and in the same use. The shooter is resolved from its handle at
  // this point and may be null by now.
  if (auto* shooting = dynamic_cast<EnemyShootingEEController*>(controller)) {
    shooting->Init(shooter.Get(), std::move(damageApplier), std::move(shotSequence));
    shooting->Play();
  } else if (auto* strike = dynamic_cast<SpawnEEController*>(controller)) {
    strike->Init(playerCharacterController_.Get(), std::move(damageApplier), targetTag);
    strike->Play();
  } else if (auto* aiming = dynamic_cast<AimingEEController*>(controller)) {
    aiming->Init(playerCharacterController_.Get(), std::move(damageApplier), targetTag);
    aiming->Play();
  }
}

void EnvironmentEffectMetaController::SpawnShootingEnvironmentEffect(
    const std::string& effectName, DamageApplierPtr damageApplier, Characters::ICharacterController* shooter,
    const Vector3& spawnPosition) {
  if (effectName.empty()) return;
  // A shooter that is not a CharacterController turns into an empty handle here, and the effect is
  // then initialised without one.
  Engine::Tasks::Forget(SpawnShootingAsync(effectName, std::move(damageApplier),
                                           Engine::Handle<Characters::CharacterController>(
                                               dynamic_cast<Characters::CharacterController*>(shooter)),
                                           spawnPosition));
}

Engine::Tasks::Task<> EnvironmentEffectMetaController::SpawnShootingAsync(
    std::string effectName, DamageApplierPtr damageApplier,
    Engine::Handle<Characters::CharacterController> shooter, Vector3 spawnPosition) {
  EEController* controller = co_await SpawnAsync(effectName, spawnPosition);
  auto* shooting = dynamic_cast<EnemyShootingEEController*>(controller);
  if (shooting == nullptr) co_return;
  shooting->Init(shooter.Get(), std::move(damageApplier));
  shooting->Play();
}

void EnvironmentEffectMetaController::SpawnPet(const std::string& effectName, DamageApplierPtr damageApplier,
                                               Characters::CharacterController* shooter,
                                               const Vector3& spawnPosition, float duration, float spawnDelay,
                                               std::function<void()> callback) {
  if (effectName.empty()) return;
  // The stage token is read at the time of the call, so the pet belongs to the stage that asked
  // for it. Destroy replaces the source, and a token read after the delay could belong to the next
  // stage.
  Engine::Tasks::Forget(SpawnPetAsync(effectName, std::move(damageApplier),
                                      Engine::Handle<Characters::CharacterController>(shooter), spawnPosition,
                                      duration, spawnDelay, std::move(callback), moveDisposables_.Token()));
}

Engine::Tasks::Task<> EnvironmentEffectMetaController::SpawnPetAsync(
    std::string effectName, DamageApplierPtr damageApplier,
    Engine::Handle<Characters::CharacterController> shooter, Vector3 spawnPosition, float duration,
    float spawnDelay, std::function<void()> callback, Engine::Tasks::CancellationToken token) {
  // Unlike WaitAsync, this path goes through the scheduler even for a delay of 0, so without one
  // no pet appears.
  if (!scheduler_) co_return;
  try {
    co_await scheduler_->Delay(spawnDelay, Engine::Tasks::TimeKind::Game, token);
  } catch (const Engine::Tasks::TaskCanceled&) {
    co_return;
  }
  EEController* controller =
      co_await SpawnAsync(effectName, Vector3(spawnPosition.x, PetHeight, spawnPosition.z));
  if (controller == nullptr) co_return;
  // The pool wait inside SpawnAsync watches the spawner's life, not this token, and the pet is not
  // listed yet. A Destroy during that wait could not reach it, so the check is made here.
  if (token.IsCancellationRequested()) {
    // The stage was cleared while the pet was on its way.
    controller->ReturnToPool();
    co_return;
  }
  const Player::IPlayerShootingController* hero = playerShootingController_.Get();
  // The range is read after the delay and the pool wait, so the pet gets the hero's value at its
  // start rather than at the request. With no hero shooting the range is 0.
  const float range = hero != nullptr ? hero->AttackRange() : 0.0f;
  if (auto* shooting = dynamic_cast<PetShootingEEController*>(controller)) {
    shooting->Init(shooter.Get(), std::move(damageApplier), duration, range, std::move(callback));
    shooting->Play();
  } else if (auto* contact = dynamic_cast<PetCollisiongEEController*>(controller)) {
    contact->Init(shooter.Get(), std::move(damageApplier), duration, range, std::move(callback));
    contact->Play();
  }
  if (BattleAssetItem* item = controller->BattleAssetItem()) List(allEffects_, *item);
}

// ---- clearing ------------------------------------------------------------------------------------

void EnvironmentEffectMetaController::Destroy() {
  destroying_.clear();
  // The loop must not walk the live list, because a return that spawns something would push into
  // it and could reallocate it under the iteration.
  std::swap(destroying_, allEffects_);
  for (const Listed& entry : destroying_) {
    // The test is made for each entry at its turn, since returning one object may already have
    // sent back another further along.
    if (!InUse(entry)) continue;
    if (auto* controller = entry.item.Get()->GetGameObject().GetComponent<EEController>())
      controller->ReturnToPool();
    else
      entry.item.Get()->ReturnToPool();
  }
  destroying_.clear();
  // Particles are swapped out only after the effects are done, so those listed while effects were
  // being returned are cleared in this same call.
  std::swap(destroying_, allFxController_);
  for (const Listed& entry : destroying_) {
    if (!InUse(entry)) continue;
    BattleAssetItem* item = entry.item.Get();
    // Stopping may run the finish callback given to Play, which returns the item itself. That is
    // why the use is tested a second time before returning it here.
    if (auto* fx = item->GetGameObject().GetComponent<Characters::FxController>()) fx->Stop(true);
    // A particle whose finish did not send it back (none was waiting) goes back here.
    if (InUse(entry)) item->ReturnToPool();
  }
  destroying_.clear();
  // The waits in SpawnTowardAsync are not cancelled by this method. They run out normally and then
  // stop at their InUse test, because the effects went back above.
  for (Engine::Tween::Tween& movement : allEffectsSequence_) movement.Kill(false);
  allEffectsSequence_.clear();
  moveDisposables_.Cancel();
  // A cancelled source stays cancelled, so the next stage's pets need a fresh one. The cancel has
  // to come first: replacing the source before it would leave the pending pets with tokens that
  // nobody cancels.
  moveDisposables_ = Engine::Tasks::CancellationSource();
}

void EnvironmentEffectMetaController::OnDestroy() {
  Destroy();
  // This source is not renewed, so from here on waits answer false and any item still arriving
  // from the pool is sent back by TakeAsync.
  life_.Cancel();
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
