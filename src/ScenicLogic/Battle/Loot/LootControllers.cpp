/*
 * Runs a pooled loot object from setup to its return to the pool. SetupData starts a use; once the
 * particles pause or the settle tween completes, OnSpawned arms the timer that calls Collect.
 * Particles are then drawn in by LootView, whose OnCollected signal ends the use, while an item
 * credits the inventory and chases the collector until arrival or a touch ends it. Setup marks the
 * object as in use and the first OnCollected clears that mark, so a later one in the same use has
 * no second effect on sound, handlers or pool.
 */
#include "ScenicLogic/Battle/Loot/LootControllers.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/WorldEvents.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/World.h"
#include "ScenicLogic/Injection/InjectableSceneNode.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::Loot {

void ParticleColorByRarity::SetColorByRarity(CoreLogic::Equipment::Rarity rarity) {
  Disable();
  for (Glow& entry : glows) {
    if (entry.rarity != rarity) continue;
    if (Engine::GameObject* glow = entry.glow.Get()) {
      glow->SetActive(true);
      active_ = Engine::Handle<Engine::GameObject>(*glow);
    }
    // The first entry of the rarity decides, even if its glow object is gone; later entries of the
    // same rarity are not tried.
    return;
  }
}

void ParticleColorByRarity::Disable() {
  if (Engine::GameObject* glow = active_.Get()) glow->SetActive(false);
  active_ = {};
}

// Base

void BaseLootController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  timers_ = provider.GetService<Engine::Timers::TimerService>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void BaseLootController::Awake() {
  Injection::InjectableSceneNode::EnsureOn(GetGameObject());
}

void BaseLootController::OnDestroy() {
  // The waiting timer's callback holds a plain pointer to this object, so it has to be dropped
  // before the object goes.
  EndUse();
  BattleAssetItem::OnDestroy();
}

Engine::Transform* BaseLootController::Collector() const {
  Engine::GameObject* collector = collector_.Get();
  return collector != nullptr ? &collector->GetTransform() : nullptr;
}

void BaseLootController::Setup(Engine::Transform& collector, std::function<void()> sound) {
  EndUse();
  isCollected_ = false;
  inUse_ = true;
  collector_ = Engine::Handle<Engine::GameObject>(collector.GetGameObject());
  playSound_ = std::move(sound);
}

void BaseLootController::EndUse() {
  autoCollect_.Dispose();
}

void BaseLootController::OnSpawned() {
  if (!autoCollectingAfterSpawn || !timers_) return;
  // The delay counts game seconds from the moment of settling: 1 by default, 0 for an item that
  // SetupData marked as Quest equipment.
  const double delay = CollectWithoutDelay ? 0.0 : static_cast<double>(delayBeforeAutoCollect);
  autoCollect_ = timers_->After(delay, Engine::Tasks::TimeKind::Game, [this] {
    // An explicit Collect leaves this timer running while the item flies, so the flag keeps the
    // item from being credited a second time.
    if (!isCollected_) Collect();
  });
}

void BaseLootController::OnCollected() {
  if (!inUse_) return;
  // Cleared before the sound and the handlers run, so that one of them calling back into
  // OnCollected returns at once.
  inUse_ = false;
  if (playSound_) playSound_();
  isCollected_ = true;
  EndUse();
  // The list is emptied before the calls, so a handler of this use never carries over to the next
  // one, and the handlers run while the object is still out of the pool.
  for (auto& handler : std::exchange(Collected, {}))
    if (handler) handler();
  ReturnToPool();
}

// Particle view

void LootView::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void LootView::Awake() {
  Injection::InjectableSceneNode::EnsureOn(GetGameObject());
  // Worked out once on waking: a start lifetime of 2 seconds and the default multiplier of 0.7
  // pause the particles after 1.4 seconds. Without a particle system it stays 0.
  if (Engine::Particles::ParticleSystem* ps = ps_.Get())
    showTime_ = ps->StartLifetime() * pauseTimeMultiplier_;
}

void LootView::OnDestroy() {
  wait_.Dispose();
}

void LootView::Show(int32_t count) {
  isCollected_ = false;
  isDropped_ = false;
  target_ = {};
  // A settle or finish still waiting from an earlier showing would otherwise fire in the middle of
  // this one.
  wait_.Dispose();
  if (Engine::Particles::ParticleSystem* ps = ps_.Get()) {
    // The authored single burst carries the count.
    ps->SetBurstCount(0, count);
    ps->Play();
  }
  auto settle = [this] {
    if (Engine::Particles::ParticleSystem* ps = ps_.Get()) ps->Pause();
    // Set before the signal, so a listener that collects at once moves the particles right away.
    // MoveAndFinish clears the target, so the check after the signal does not move them twice.
    isDropped_ = true;
    OnSpawned.Emit();
    if (target_.Get() != nullptr) MoveAndFinish();
  };
  // Without a timer service the particles settle inside this call, before Show returns.
  if (!timers_) {
    settle();
    return;
  }
  wait_ = timers_->After(showTime_, Engine::Tasks::TimeKind::Game, std::move(settle));
}

void LootView::TryToCollect(Engine::Transform& target) {
  target_ = Engine::Handle<Engine::GameObject>(target.GetGameObject());
  // Not yet settled: the settle finishes the collection.
  if (isDropped_) MoveAndFinish();
}

void LootView::MoveAndFinish() {
  if (Engine::GameObject* target = target_.Get())
    GetTransform().SetPosition(target->GetTransform().Position());
  target_ = {};
  if (Engine::Particles::ParticleSystem* ps = ps_.Get()) ps->Play();
  // While the particles fly on, another TryToCollect only stores its target and does not start the
  // closing wait again.
  isDropped_ = false;
  if (!timers_) {
    SetCollected();
    return;
  }
  wait_ = timers_->After(kCollectTime, Engine::Tasks::TimeKind::Game, [this] { SetCollected(); });
}

void LootView::SetCollected() {
  // CollectInstantly can arrive here while the settle or the finish is still waiting; neither may
  // run after the end.
  wait_.Dispose();
  if (Engine::Particles::ParticleSystem* ps = ps_.Get()) ps->Stop();
  OnCollected.Emit();
  isCollected_ = true;
}

// Particle loot

void ParticleLootController::Awake() {
  BaseLootController::Awake();
  if (LootView* view = lootView_.Get()) {
    // MoveAndFinish moves the view away from its controller, so the pose it wakes with is kept for
    // OnCollected to restore. Rotation is read and written in world space, scale and position in
    // local space; each pair has to stay matched.
    defaultRotation_ = view->GetTransform().Rotation();
    defaultScale_ = view->GetTransform().LocalScale();
    defaultPosition_ = view->GetTransform().LocalPosition();
  }
}

void ParticleLootController::SetupData(int32_t count, Engine::Transform& collector,
                                       std::function<void()> sound) {
  Setup(collector, std::move(sound));
  LootView* view = lootView_.Get();
  if (view == nullptr) return;
  // Both signals are connected before Show, because a view without a timer service emits OnSpawned
  // within that call.
  spawned_ = view->OnSpawned.Connect([this] { OnSpawned(); });
  collected_ = view->OnCollected.Connect([this] { OnCollected(); });
  view->Show(count);
}

void ParticleLootController::Collect() {
  LootView* view = lootView_.Get();
  Engine::Transform* collector = Collector();
  // Only asks the view to move. The controller's own collected flag turns true later, when the
  // view's signal reaches OnCollected, so until then the view's flag is the one to check.
  if (view != nullptr && collector != nullptr && !view->IsCollectedView()) view->TryToCollect(*collector);
}

void ParticleLootController::CollectInstantly() {
  // Ends the use through the view, so that its timer and particles stop as well; its signal then
  // leads to OnCollected.
  if (LootView* view = lootView_.Get()) view->SetCollected();
}

void ParticleLootController::OnCollected() {
  BaseLootController::OnCollected();
  if (LootView* view = lootView_.Get()) {
    Engine::Transform& transform = view->GetTransform();
    transform.SetLocalScale(defaultScale_);
    transform.SetLocalPosition(defaultPosition_);
    transform.SetRotation(defaultRotation_);
  }
  // The view stays with the pooled object, so the links are cut here and made anew by the next
  // SetupData.
  spawned_.Disconnect();
  collected_.Disconnect();
}

// Equipment loot

void EquipmentLootController::Awake() {
  BaseLootController::Awake();
  // Each waking object takes one number from the world's generator, so the order in which objects
  // wake is part of what a seeded run repeats.
  random_ = TW::RH::Common::SystemRandom(static_cast<int32_t>(GetWorld().GetRandom().NextUInt()));
}

void EquipmentLootController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BaseLootController::InjectServices(provider);
  localization_ = provider.GetService<Localization::LocalizationManager>();
  itemsManager_ = provider.GetService<CoreLogic::Items::ItemsManager>();
  inventoryManager_ = provider.GetService<CoreLogic::Inventory::InventoryManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void EquipmentLootController::OnDestroy() {
  // The tweens and the flight call back into this object or move its transform, so they stop
  // before the base teardown.
  StopMove();
  tweenJump_.Kill();
  BaseLootController::OnDestroy();
}

std::string EquipmentLootController::GetLabelText(const std::string& name, int32_t count) {
  // A single item shows its bare name; a name Potion with a count of 3 becomes Potion X3.
  if (count < 2) return name;
  return fmt::format(fmt::runtime(CountFormat), name, count);
}

float EquipmentLootController::GetMoveDuration() const {
  const Engine::Transform* collector = Collector();
  const Vector3 end = collector != nullptr ? collector->Position() : Vector3(0.0f);
  // A distance of 30 at the default speed of 15 takes 2 seconds. Without a collector the distance
  // is measured to the world origin, and a speed of zero or less gives 0.
  return moveSpeed > 0.0f ? glm::distance(GetTransform().Position(), end) / moveSpeed : 0.0f;
}

void EquipmentLootController::SetupData(const std::string& itemId, const std::string& nameKey, int32_t count,
                                        const std::string& icon, Engine::Transform& collector,
                                        std::function<void()> sound) {
  // A pooled object may still be moving from its last use, and that movement must not pull on the
  // new one.
  StopMove();
  tweenJump_.Kill();
  inventoryItem_ = CoreLogic::Inventory::InventoryItem(itemId, count);
  if (Engine::Rendering::WorldLabel* label = label_.Get()) {
    label->text = GetLabelText(localization_ ? localization_->GetTranslation(nameKey) : nameKey, count);
    label->GetGameObject().SetActive(true);
  }
  icon_ = icon;
  Setup(collector, std::move(sound));

  const auto data = itemsManager_ ? itemsManager_->GetItemDataById(itemId) : nullptr;
  // A missing items manager and an item that is not equipment both give null here, and so take the
  // branch without a glow.
  const auto* equipment = dynamic_cast<const CoreLogic::Equipment::EquipmentData*>(data.get());
  isTaro_ = equipment != nullptr && equipment->Kind() == CoreLogic::Equipment::EquipmentType::Taro;
  if (equipment != nullptr) {
    if (ParticleColorByRarity* glow = particleColorByRarity_.Get()) glow->SetColorByRarity(equipment->Rarity);
    CollectWithoutDelay = equipment->Kind() == CoreLogic::Equipment::EquipmentType::Quest;
  } else {
    if (ParticleColorByRarity* glow = particleColorByRarity_.Get()) glow->Disable();
    // Reset explicitly, or a pooled object that last held a Quest item would collect its next item
    // without delay.
    CollectWithoutDelay = false;
  }

  if (!tweens_) return;
  // A random point of the flat unit disc.
  const float angle = static_cast<float>(random_.NextDouble()) * 2.0f * std::numbers::pi_v<float>;
  // The square root spreads the points evenly over the area: a draw of 0.25 gives radius 0.5, and
  // that inner disc holds just a quarter of the whole disc.
  const float radius = std::sqrt(static_cast<float>(random_.NextDouble()));
  const Vector3 end =
      GetTransform().Position() + Vector3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
  tween_ = Engine::Tween::Move(*tweens_, GetTransform(), end, kSettleTime);
  tween_.SetEase(Engine::Tween::Ease::OutCubic).OnComplete([this] { OnSpawned(); });
}

void EquipmentLootController::Jump(const Vector3& target, float power, int32_t jumps, float seconds) {
  tweenJump_.Kill();
  if (tweens_) tweenJump_ = Engine::Tween::Jump(*tweens_, GetTransform(), target, power, jumps, seconds);
}

void EquipmentLootController::OnSpawned() {
  BaseLootController::OnSpawned();
  tween_.Kill();
}

void EquipmentLootController::Collect() {
  if (inventoryManager_) {
    const int32_t times = isTaro_ ? inventoryItem_.Value : 1;
    for (int32_t i = 0; i < times; ++i) (void)inventoryManager_->AddItem(inventoryItem_, true);
  }
  // Marked before the flight starts, so neither a touch on the way nor the automatic timer credits
  // the item again.
  SetCollected(true);
  StopMove();
  Fly();
}

void EquipmentLootController::Fly() {
  if (!timers_) return;
  // Chases the collector at `moveSpeed`, as a move restarted towards its current place every frame.
  flight_ = timers_->EveryUpdate([this] {
    const Engine::Transform* collector = Collector();
    const Vector3 end = collector != nullptr ? collector->Position() : Vector3(0.0f);
    const Vector3 here = GetTransform().Position();
    // At the default speed a frame of 0.02 seconds allows a step of 0.3; with 3 left to go, the
    // item covers a tenth of the way.
    const float step = moveSpeed * GetWorld().GetTime().DeltaTime();
    const float distance = glm::distance(here, end);
    // Snapping to the end avoids overshooting, and for a speed of zero or more it also keeps a
    // zero distance out of the division below.
    if (distance <= step) {
      GetTransform().SetPosition(end);
      // Reaching the collector counts as its touch, so an item never waits on the hero for ever.
      OnCollected();
      // The use is over and the object handed back to the pool, so it must not be moved any
      // further.
      return;
    }
    GetTransform().SetPosition(here + (end - here) * (step / distance));
  });
}

void EquipmentLootController::StopMove() {
  tween_.Kill();
  flight_.Dispose();
}

void EquipmentLootController::OnTriggerEnter(Engine::Physics::Collider& other) {
  // Contacts can still come in when no use is running; those, and anything but the player, are
  // ignored.
  if (!other.CompareTag("Player") || !InUse()) return;
  // Collect also starts a flight, which the OnCollected below stops at once.
  if (!IsCollected()) Collect();
  OnCollected();
}

void EquipmentLootController::OnCollected() {
  // A touch and the flight's arrival may both end the same use.
  if (!InUse()) return;
  StopMove();
  BaseLootController::OnCollected();
  if (eventManager_) eventManager_->PushEvent(CoreLogic::LootCollectedEvent{inventoryItem_.Id});
}

}  // namespace TW::RH::ScenicLogic::Battle::Loot
