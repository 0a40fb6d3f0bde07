/*
 * Decides when an equipment slot shows its equip badge or its upgrade badge, and runs the upgrade
 * badge's looping tween. Each widget keeps its own copy of the entry last given to Set; the screen
 * changes only when UpdateNotification asks the EquipmentManager, or when Hide is called. Services
 * must be injected first, since without the manager both updates end with a hidden badge.
 * Injection also records the upgrade badge's rest position, from which every animation starts.
 */
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemNotifications.h"

#include <nlohmann/json.hpp>

#include "CoreLogic/Equipment/EquipmentManager.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen {

using ScenicLogic::Common::UI::ElementAt;

namespace {

// Null becomes an empty optional, which both UpdateNotification methods answer with a hidden
// badge. A material entry makes std::get throw before the caller's stored entry is replaced.
std::optional<CoreLogic::Equipment::EquipmentItemInfo> BadgeEquipmentOf(const InventoryItemInfo* info) {
  if (info == nullptr) return std::nullopt;
  return std::get<CoreLogic::Equipment::EquipmentItemInfo>(*info);
}

}  // namespace

Engine::Ui::Element* EquipNotification::Badge() const {
  return ElementAt(Owner(), notification_);
}

void EquipNotification::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  equipmentManager_ = provider.GetService<CoreLogic::Equipment::EquipmentManager>();
}

void EquipNotification::Set(const InventoryItemInfo* info) {
  itemInfo_ = BadgeEquipmentOf(info);
}

bool EquipNotification::UpdateNotification() {
  bool canEquip = false;
  // The kind is read from the definition, so an entry without one counts as not equippable. Only
  // the returned bool is used here; `place` is not read afterwards.
  if (equipmentManager_ && itemInfo_ && itemInfo_->Data) {
    CoreLogic::Equipment::EquipmentPlace place{};
    canEquip = equipmentManager_->CanEquipment(itemInfo_->Data->Kind(), place);
  }
  // The answer is returned even if the template has no badge element, so the slot's choice between
  // its two badges does not depend on this one being authored.
  if (Engine::Ui::Element* badge = Badge()) badge->SetActive(canEquip);
  return canEquip;
}

void EquipNotification::Hide() {
  if (Engine::Ui::Element* badge = Badge()) badge->SetActive(false);
}

bool EquipNotification::IsShown() const {
  const Engine::Ui::Element* badge = Badge();
  return badge && badge->ActiveSelf();
}

// The tween loops without end and its lambdas hold a raw element pointer, so it is killed together
// with the widget.
UpgradeNotification::~UpgradeNotification() {
  sequence_.Kill();
}

Engine::Ui::Element* UpgradeNotification::Badge() const {
  return ElementAt(Owner(), notification_);
}

void UpgradeNotification::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  std::shared_ptr<CoreLogic::Equipment::EquipmentManager> equipment;
  std::shared_ptr<Engine::Tween::TweenManager> tweens;
  equipment = provider.GetService<CoreLogic::Equipment::EquipmentManager>();
  tweens = provider.GetService<Engine::Tween::TweenManager>();
  Inject(std::move(equipment), std::move(tweens));
}

void UpgradeNotification::Inject(std::shared_ptr<CoreLogic::Equipment::EquipmentManager> equipment,
                                 std::shared_ptr<Engine::Tween::TweenManager> tweens) {
  equipmentManager_ = std::move(equipment);
  tweens_ = std::move(tweens);
  // Read while the badge is still at rest. Injecting again during the animation would record a
  // shifted position as the new rest position.
  if (Engine::Ui::Element* badge = Badge()) anchoredPosition_ = badge->AnchoredPosition();
}

void UpgradeNotification::Set(const InventoryItemInfo* info) {
  itemInfo_ = BadgeEquipmentOf(info);
}

bool UpgradeNotification::UpdateNotification(bool playAnimation) {
  const bool canUpgrade = equipmentManager_ && itemInfo_ && itemInfo_->Data && itemInfo_->State &&
                          equipmentManager_->ConditionAll(*itemInfo_);
  if (!canUpgrade) {
    Hide();
    return false;
  }
  // A badge already shown is left alone unless an animation is wanted and none runs. Passing false
  // therefore does not stop a running animation, while passing true sets a still badge moving.
  if (IsShown() && (!playAnimation || IsAnimating())) return true;
  if (Engine::Ui::Element* badge = Badge()) badge->SetActive(true);
  if (playAnimation) PlayAnimation();
  return true;
}

void UpgradeNotification::Stop() {
  sequence_.Kill();
}

void UpgradeNotification::Hide() {
  Stop();
  if (Engine::Ui::Element* badge = Badge()) badge->SetActive(false);
}

bool UpgradeNotification::IsShown() const {
  const Engine::Ui::Element* badge = Badge();
  return badge && badge->ActiveSelf();
}

void UpgradeNotification::PlayAnimation() {
  Engine::Ui::Element* badge = Badge();
  if (badge == nullptr) return;
  // Puts back the rest position before the getter supplies a start value. With a rest y of 40, a
  // badge stopped at 46 would otherwise swing between 46 and 50 instead of 40 and 50.
  badge->SetAnchoredPosition(anchoredPosition_);
  // Killed before the manager check, so without a TweenManager the badge is shown still, at its
  // rest position.
  sequence_.Kill();
  if (!tweens_) return;
  Engine::Ui::Element* target = badge;
  const auto life = badge->LifeToken();
  Engine::Tween::Sequence sequence = tweens_->CreateSequence();
  const TW::RH::Common::Vector2 end = anchoredPosition_ + AnchoredOffset;
  // Both tweens are inserted at time 0 and last 0.5 s, so the badge rises 10 units while its x
  // scale goes to 0.8. With the yoyo loop, out and back take 1 s.
  sequence.Insert(0.0, tweens_
                           ->To<TW::RH::Common::Vector2>([target] { return target->AnchoredPosition(); },
                                                         [target](const TW::RH::Common::Vector2& value) {
                                                           target->SetAnchoredPosition(value);
                                                         },
                                                         end, Duration)
                           .SetTarget(life));
  sequence.Insert(0.0, tweens_
                           ->To<float>([target] { return target->LocalScale().x; },
                                       [target](const float& value) {
                                         Vector3 scale = target->LocalScale();
                                         scale.x = value;
                                         target->SetLocalScale(scale);
                                       },
                                       ScaleEndValue, Duration)
                           .SetTarget(life));
  // Game time: the badge rests while the game is paused.
  sequence.SetLoops(-1, Engine::Tween::LoopType::Yoyo);
  // The stored handle is how Stop, Hide, IsAnimating and the destructor reach the running loop.
  sequence_ = sequence;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen
