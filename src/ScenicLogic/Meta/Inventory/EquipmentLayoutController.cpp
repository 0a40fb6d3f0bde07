/*
 * Connects the worn-item slots to EquipmentManager in a loop: a tap or list request ends in a
 * manager call, and the manager's ItemEquipped, ItemUnequipped and ItemUpgraded signals come back
 * to handlers that redraw the matching slot. Inject has to run first, since it resolves the slots,
 * subscribes the handlers and then calls Setup, which groups slots by kind and fills them. SetSlot
 * relies on that grouping, and selecting_ records which group is currently marked for a choice. A
 * slot holds its own item data, selection callback and flight animation, while the controller
 * holds plain pointers to the slots.
 */
#include "ScenicLogic/Meta/Inventory/EquipmentLayoutController.h"

#include <nlohmann/json.hpp>

#include "Common/EnumNames.h"
#include "Common/Events/EventManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Advertisement/AdvertisingRewardsManager.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Fusion/DeconstructManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/Inventory/EquipmentInfoView.h"
#include "ScenicLogic/Meta/Inventory/HeroesButton.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemNotifications.h"

namespace TW::RH::ScenicLogic::Meta::Inventory {

using CoreLogic::Equipment::EquipmentState;
using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;
using TW::RH::Common::Vector2;
using UI::Screens::InventoryScreen::InventoryItemInfo;
using UI::Screens::InventoryScreen::UpgradeNotification;

// ---- EquipmentSlot ----------------------------------------------------------------------------------

EquipmentSlot::~EquipmentSlot() {
  // The completion handler of a flight works on this slot, so the sequence is stopped with the
  // slot. Passing false ends it without running that handler.
  sequenceMove_.Kill(false);
}

Engine::Ui::Element* EquipmentSlot::MovingPanel() const {
  return ElementAt(Owner(), movingPanel_);
}

UpgradeNotification* EquipmentSlot::UpgradeBadge() const {
  return WidgetAt<UpgradeNotification>(Owner(), notificationUpgrade_);
}

void EquipmentSlot::SetPanelAlpha(float alpha) const {
  if (Engine::Ui::Element* panel = MovingPanel())
    if (auto* group = panel->Get<Engine::Ui::CanvasGroup>()) group->SetAlpha(alpha);
}

// The badge is a separate widget and gets its services from here; the select label starts hidden
// until SetToSelect shows it.
void EquipmentSlot::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ItemSlot::InjectServices(provider);
  if (UpgradeNotification* badge = UpgradeBadge()) badge->InjectServices(provider);
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  if (Engine::Ui::Element* select = ElementAt(Owner(), selectLabel_)) select->SetActive(false);
}

// Null both for an empty slot and for one whose info is not an EquipmentItemInfo, so callers that
// compare states must rule out null themselves.
std::shared_ptr<EquipmentState> EquipmentSlot::Child() const {
  if (!Info()) return nullptr;
  const auto* item = std::get_if<EquipmentItemInfo>(&*Info());
  return item ? item->State : nullptr;
}

// Clears the previous item's data before the base class draws the new one. The alpha has to be
// restored here because Unequip leaves the panel at 0, and a newly set item would otherwise stay
// invisible.
void EquipmentSlot::Set(const InventoryItemInfo& info, GameResources::AtlasSpritesResource& atlas) {
  ClearItemData();
  ItemSlot::Set(info, atlas);
  SetPanelAlpha(1.0f);
  if (UpgradeNotification* badge = UpgradeBadge()) {
    badge->Set(&info);
    badge->UpdateNotification(true);
  }
}

// While a choice is open, the tap goes to the stored callback and the base class handling is
// skipped.
void EquipmentSlot::OnClicked() {
  if (selectionMode_) {
    // A copy: the choice takes every slot out of selection mode, which drops the stored callback.
    const auto callback = callback_;
    if (callback) callback(*this);
    return;
  }
  ItemSlot::OnClicked();
}

// Only makes the panel visible; the picture and texts come from Set, which has to be called as
// well.
void EquipmentSlot::Equip() {
  SetPanelAlpha(1.0f);
}

// Empties the slot in place: the item goes first, then its visuals are switched off and the panel
// faded to 0. The slot element itself stays active, so an empty place can still be tapped or
// marked for a choice.
void EquipmentSlot::Unequip() {
  info_.reset();
  ClearItemData();
  if (Engine::Ui::Image* icon = ImageAt(icon_)) icon->Owner().SetActive(false);
  if (auto* label = WidgetAt<Engine::Ui::Text>(Owner(), descriptionLabel_)) label->Owner().SetActive(false);
  // These images are disabled as components, unlike the icon and label, whose whole elements are
  // deactivated.
  for (const std::string* path : {&background_, &frame_, &badges_})
    if (Engine::Ui::Image* image = ImageAt(*path)) image->SetEnabled(false);
  SetPanelAlpha(0.0f);
  if (UpgradeNotification* badge = UpgradeBadge()) {
    badge->Set(nullptr);
    badge->Hide();
  }
}

// An empty slot is skipped so that the badge stays hidden as Unequip left it.
void EquipmentSlot::UpdateNotification() {
  if (!HasChild()) return;
  if (UpgradeNotification* badge = UpgradeBadge()) badge->UpdateNotification(true);
}

void EquipmentSlot::SetToSelect(std::function<void(EquipmentSlot&)> callback) {
  if (Engine::Ui::Element* select = ElementAt(Owner(), selectLabel_)) select->SetActive(true);
  callback_ = std::move(callback);
  selectionMode_ = true;
}

// Dropping the callback also releases the item it captured. This can run from inside that
// callback, by way of EndSelection, which is why OnClicked calls a copy.
void EquipmentSlot::RemoveSelection() {
  callback_ = nullptr;
  if (Engine::Ui::Element* select = ElementAt(Owner(), selectLabel_)) select->SetActive(false);
  selectionMode_ = false;
}

// Moves the panel so that its pivot lands on a world point. Anchored and local positions differ by
// an offset, so the move is applied as a difference: with rest (10, 20), local position at rest
// (110, 70) and a target of (160, 50) in the parent's space, the difference is (50, -20) and the
// new anchored position (60, 0).
void EquipmentSlot::PlaceMovingPanelAt(Vector2 worldPosition) {
  Engine::Ui::Element* panel = MovingPanel();
  if (panel == nullptr || panel->Parent() == nullptr) return;
  // Recorded once, before the first flight moves the panel. Reading it again later could take a
  // position in mid-flight as the resting place.
  if (!restPosition_) restPosition_ = panel->AnchoredPosition();
  // The panel goes back to rest first because LocalPosition below must be measured there; after an
  // interrupted flight the difference would otherwise start from the wrong point.
  panel->SetAnchoredPosition(*restPosition_);
  panel->SetAnchoredPosition(*restPosition_ +
                             (panel->Parent()->WorldToLocal(worldPosition) - panel->LocalPosition()));
}

void EquipmentSlot::PlayAnimationEquip(Vector2 worldPosition) {
  Engine::Ui::Element* panel = MovingPanel();
  if (panel == nullptr) return;
  sequenceMove_.Kill(false);
  PlaceMovingPanelAt(worldPosition);
  auto* group = panel->Get<Engine::Ui::CanvasGroup>();
  // Without a tween manager, or without a parent so that no rest position was recorded, the panel
  // is shown at once with no flight.
  if (!tweens_ || !restPosition_) {
    if (restPosition_) panel->SetAnchoredPosition(*restPosition_);
    SetPanelAlpha(1.0f);
    return;
  }
  if (group) group->SetAlpha(0.0f);
  sequenceMove_ = tweens_->CreateSequence();
  sequenceMove_.Insert(0.0, Engine::Ui::AnchorMove(*tweens_, *panel, *restPosition_, AnimationTime));
  if (group) sequenceMove_.Insert(0.0, Engine::Ui::Fade(*tweens_, *group, 1.0f, AnimationTime));
  sequenceMove_.SetUpdate(Engine::Tween::TimeKind::Real);
}

// Reverse of PlayAnimationEquip: the panel starts at rest, fully visible, and flies to the world
// point while fading out. The item stays in the slot until the flight completes, so HasChild
// remains true meanwhile.
void EquipmentSlot::PlayAnimationUnequip(Vector2 worldPosition) {
  Engine::Ui::Element* panel = MovingPanel();
  if (panel == nullptr || panel->Parent() == nullptr) return;
  sequenceMove_.Kill(false);
  if (!restPosition_) restPosition_ = panel->AnchoredPosition();
  panel->SetAnchoredPosition(*restPosition_);
  const Vector2 end =
      *restPosition_ + (panel->Parent()->WorldToLocal(worldPosition) - panel->LocalPosition());
  auto* group = panel->Get<Engine::Ui::CanvasGroup>();
  if (group) group->SetAlpha(1.0f);
  // No flight is possible, and the panel already stands at rest, so the slot is simply emptied.
  if (!tweens_) {
    Unequip();
    return;
  }
  sequenceMove_ = tweens_->CreateSequence();
  sequenceMove_.Insert(0.0, Engine::Ui::AnchorMove(*tweens_, *panel, end, AnimationTime));
  if (group) sequenceMove_.Insert(0.0, Engine::Ui::Fade(*tweens_, *group, 0.0f, AnimationTime));
  // The token guards against the owner being gone when the sequence ends. The panel is looked up
  // afresh and put back at rest before Unequip, so the next item set here appears in its place and
  // not at the far end of the flight.
  sequenceMove_.SetUpdate(Engine::Tween::TimeKind::Real).OnComplete([this, life = Owner().LifeToken()] {
    if (life.expired()) return;
    if (Engine::Ui::Element* moved = MovingPanel(); moved && restPosition_)
      moved->SetAnchoredPosition(*restPosition_);
    Unequip();
  });
}

// ---- EquipmentLayoutController ----------------------------------------------------------------------

EquipmentLayoutController::~EquipmentLayoutController() {
  // A rewarded advert may finish after this widget is gone; its callback checks the token before
  // it touches the controller.
  lifetime_->Cancel();
}

// Gives the item kind a place accepts. Paired places share one kind, so RingLeft and RingRight
// both give Ring and end up in the same group in slotsByTargetType_.
EquipmentType EquipmentLayoutController::GetPlaceByType(EquipmentPlace place) {
  switch (place) {
    case EquipmentPlace::Armor:
      return EquipmentType::Armor;
    case EquipmentPlace::Weapon:
      return EquipmentType::Weapon;
    case EquipmentPlace::RingLeft:
    case EquipmentPlace::RingRight:
      return EquipmentType::Ring;
    case EquipmentPlace::PetLeft:
    case EquipmentPlace::PetRight:
      return EquipmentType::Pet;
    case EquipmentPlace::Amulet:
      return EquipmentType::Amulet;
    case EquipmentPlace::Trophy:
      return EquipmentType::Trophy;
    // Any place not listed, None included, counts as Weapon.
    default:
      return EquipmentType::Weapon;
  }
}

EquipmentInfoView* EquipmentLayoutController::InfoView() const {
  return WidgetAt<EquipmentInfoView>(Owner(), infoView_);
}

HeroesButton* EquipmentLayoutController::Heroes() const {
  return WidgetAt<HeroesButton>(Owner(), heroesButton_);
}

// With two slots for one place the earlier in slotList_ is returned. Null means the template has
// no slot for that place, which callers must check.
EquipmentSlot* EquipmentLayoutController::SlotOf(EquipmentPlace place) const {
  for (EquipmentSlot* slot : slotList_)
    if (slot->Target() == place) return slot;
  return nullptr;
}

void EquipmentLayoutController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  advertisingRewardsManager_ = provider.GetService<CoreLogic::Advertisement::AdvertisingRewardsManager>();
  advertisementManager_ = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  equipmentManager_ = provider.GetService<CoreLogic::Equipment::EquipmentManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  deconstructManager_ = provider.GetService<CoreLogic::Fusion::DeconstructManager>();
}

// Meant to be called once per instance: slotList_ and subscriptions_ are only added to here, so a
// second call would list each slot twice.
void EquipmentLayoutController::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas) {
  resources_ = std::move(atlas);
  // Later code dereferences resources_ without a check, so a null atlas is replaced by an empty
  // one.
  if (!resources_) resources_ = std::make_shared<GameResources::AtlasSpritesResource>();
  // The managers must be in place before the subscriptions below, each of which is skipped when
  // its manager is null.
  Injection::ScenicInjector::Inject(*this);
  if (equipmentManager_) {
    subscriptions_.Add(equipmentManager_->ItemEquipped.Connect(
        [this](const EquipmentItemInfo& item, EquipmentPlace place) { OnItemEquipped(item, place); }));
    subscriptions_.Add(equipmentManager_->ItemUnequipped.Connect(
        [this](const std::shared_ptr<EquipmentState>&, EquipmentPlace place) { OnItemUnequipped(place); }));
    subscriptions_.Add(equipmentManager_->ItemUpgraded.Connect(
        [this](const EquipmentItemInfo& item) { OnItemUpgrade(item); }));
  }
  if (localizationManager_)
    subscriptions_.Add(
        localizationManager_->OnLocalizationChanged.Connect([this] { OnLocalizationChanged(); }));
  if (deconstructManager_)
    subscriptions_.Add(
        deconstructManager_->OnItemsDeconstruct.Connect([this] { SetupButtonsAndUpdateNotification(); }));
  for (const std::string& path : slots_)
    if (auto* slot = WidgetAt<EquipmentSlot>(Owner(), path)) {
      // Slots need their services before Setup, which already draws items and updates their
      // badges.
      Injection::ScenicInjector::Inject(*slot);
      slotList_.push_back(slot);
    }
  if (HeroesButton* heroes = Heroes()) {
    Injection::ScenicInjector::Inject(*heroes);
    subscriptions_.Add(heroes->OnClicked.Connect([this] { OpenHeroesSelectionRequested.Emit(); }));
  }
  if (EquipmentInfoView* info = InfoView()) {
    subscriptions_.Add(info->UnequipClicked().Subscribe(
        [this](const std::shared_ptr<EquipmentState>& state) { OnUnequipClicked(state); }));
    subscriptions_.Add(
        info->UpgradeClicked().Subscribe([this](const EquipmentItemInfo& item) { OnUpgradeClicked(item); }));
    subscriptions_.Add(info->OnClickedAdsUpgrade().Subscribe(
        [this](const EquipmentItemInfo& item) { AdsUpdateClicked(item); }));
  }
  if (auto* cancel = WidgetAt<Engine::Ui::Button>(Owner(), cancelArea_)) {
    cancel->Owner().SetActive(false);
    subscriptions_.Add(cancel->OnClick().Subscribe([this] { CancelSelection(); }));
  }
  // Comes last because it uses slotList_ and the injected managers.
  Setup();
}

void EquipmentLayoutController::Setup() {
  slotsByTargetType_.clear();
  for (EquipmentSlot* slot : slotList_) {
    slotsByTargetType_[GetPlaceByType(slot->Target())].push_back(slot);
    subscriptions_.Add(slot->Clicked().Subscribe([this](const InventoryItemInfo& info) {
      if (const auto* item = std::get_if<EquipmentItemInfo>(&info)) DisplayInfo(*item);
    }));
  }
  // Every slot is emptied first, so places absent from the manager's list show as empty and not as
  // the template drew them.
  for (EquipmentSlot* slot : slotList_) slot->Unequip();
  if (!equipmentManager_) return;
  for (const auto& [place, item] : equipmentManager_->GetEquipedItems())
    if (EquipmentSlot* slot = SlotOf(place)) {
      slot->Set(InventoryItemInfo{item}, *resources_);
      slot->Equip();
    }
}

void EquipmentLayoutController::DisplayInfo(const EquipmentItemInfo& item) {
  if (EquipmentInfoView* info = InfoView()) info->Display(InventoryItemInfo{item});
}

// Decides where an item goes. A kind with one place takes it at once, even if occupied; otherwise
// the first empty place in slot order gets it. With RingLeft worn and RingRight empty, a new ring
// goes to RingRight without asking; with both worn, both are marked and the player picks which
// ring to replace.
void EquipmentLayoutController::SetSlot(const EquipmentItemInfo& item) {
  // A choice still open for an earlier item is closed without SelectionCancelled, since this
  // request replaces it.
  EndSelection();
  const auto found = item.Data ? slotsByTargetType_.find(item.Data->Kind()) : slotsByTargetType_.end();
  if (EquipmentInfoView* info = InfoView()) info->Hide();
  if (found == slotsByTargetType_.end() || found->second.empty()) {
    // No place takes this kind: nothing to choose, the lists come back.
    SelectionCancelled.Emit();
    return;
  }
  const std::vector<EquipmentSlot*>& slots = found->second;
  if (slots.size() == 1) {
    OnSlotSelected(*slots.front(), item);
    return;
  }
  for (EquipmentSlot* slot : slots)
    if (!slot->HasChild()) {
      OnSlotSelected(*slot, item);
      return;
    }
  // Remembered before marking, so that EndSelection can find the same group of slots again.
  selecting_ = item.Data->Kind();
  if (Engine::Ui::Element* cancel = ElementAt(Owner(), cancelArea_)) cancel->SetActive(true);
  // The item is captured by value because the tap comes long after this call has returned.
  for (EquipmentSlot* slot : slots)
    slot->SetToSelect([this, item](EquipmentSlot& chosen) {
      // The choice ends before the equip, whose notifications redraw the slots.
      EndSelection();
      OnSlotSelected(chosen, item);
    });
}

// Takes the marks off without emitting anything, so each caller decides whether the end counts as
// a cancel. Does nothing when no choice is open.
void EquipmentLayoutController::EndSelection() {
  if (!selecting_) return;
  // Copied out before the reset, as the kind is still needed to find the slots.
  const EquipmentType kind = *selecting_;
  selecting_.reset();
  if (Engine::Ui::Element* cancel = ElementAt(Owner(), cancelArea_)) cancel->SetActive(false);
  for (EquipmentSlot* slot : slotsByTargetType_[kind]) slot->RemoveSelection();
}

bool EquipmentLayoutController::CancelSelection() {
  if (!selecting_) return false;
  EndSelection();
  SelectionCancelled.Emit();
  return true;
}

// A worn item is taken off before the new one goes on, so listeners get SlotUnSelected for the old
// item before SlotSelected for the new one. Nothing is drawn here; that is left to the manager's
// signals.
void EquipmentLayoutController::OnSlotSelected(EquipmentSlot& slot, const EquipmentItemInfo& item) {
  if (!equipmentManager_) return;
  if (slot.HasChild()) {
    equipmentManager_->Unequip(slot.Target());
    SlotUnSelected.Emit(slot);
  }
  equipmentManager_->Equip(item, slot.Target());
  SlotSelected.Emit(slot);
}

void EquipmentLayoutController::OnUnequipClicked(const std::shared_ptr<EquipmentState>& state) {
  // Items are matched by the identity of their shared state. The null test matters because Child()
  // is null for an empty slot, and a null state would match the first of those.
  for (EquipmentSlot* slot : slotList_)
    if (state && slot->Child() == state) {
      if (equipmentManager_) equipmentManager_->Unequip(slot->Target());
      SlotUnSelected.Emit(*slot);
      break;
    }
  if (EquipmentInfoView* info = InfoView()) info->Hide();
}

// The cost is checked for the level being bought: an item at level 4 is tested against level 5.
// Missing soft currency opens the shop, while missing scrolls end the request with no message.
void EquipmentLayoutController::OnUpgradeClicked(const EquipmentItemInfo& item) {
  if (!equipmentManager_ || !item.Data || !item.State || !equipmentManager_->CanUpgradeEquipment(item))
    return;
  const int32_t next = item.State->Level + 1;
  if (!equipmentManager_->ConditionCostSoft(next)) {
    if (eventManager_)
      eventManager_->PushEvent(Meta_ScreenRequestedEvent{&ShopMetaScreenData::SoftCurrency()});
    return;
  }
  if (!equipmentManager_->ConditionCostScroll(item.Data->Kind(), next)) return;
  equipmentManager_->UpgradeEquipment(item);
  // Shows the pop-up again so that it reflects the item after the upgrade.
  DisplayInfo(item);
}

void EquipmentLayoutController::AdsUpdateClicked(const EquipmentItemInfo& item) {
  if (!equipmentManager_ || !advertisementManager_ || !item.Data || !item.State ||
      !equipmentManager_->CanUpgradeEquipment(item))
    return;
  // The result arrives later, so the item is captured by copy and the cancellation token is tested
  // before this is used.
  advertisementManager_->TryToShowRewarded(
      "VideoRewarded",
      [this, ended = lifetime_->Token(), item](bool success) {
        if (ended.IsCancellationRequested()) return;
        OnAdvertisementResult(item, success);
      },
      CoreLogic::Advertisement::AdvertisingPlacementType::Equipment,
      CoreLogic::Advertisement::TypeReward::EquipmentUpgrade, 1);
}

// Runs only from the advert callback, after AdsUpdateClicked has checked both managers and the
// item's data and state, hence no null tests on them here.
void EquipmentLayoutController::OnAdvertisementResult(const EquipmentItemInfo& item, bool success) {
  if (!success) {
    if (eventManager_) eventManager_->PushEvent(Meta_SystemMessageEvent{"Window_shop_system_connection"});
    return;
  }
  // The shortage is read when the advert has been watched: the wallet may have changed meanwhile.
  const int32_t shortage = equipmentManager_->GetShortageCoinsToUpgrade(item.State->Level + 1);
  advertisementManager_->SetCountAvailableAdsUpgrade(advertisementManager_->CountAvailableAdsUpgrade() - 1);
  // The missing coins are credited before the upgrade, which needs them. If the next level costs
  // 500 and the player holds 320, the shortage is 180 and that amount is added; with 500 or more,
  // nothing is.
  if (shortage > 0 && advertisingRewardsManager_) advertisingRewardsManager_->AddSoftCurrency(shortage);
  equipmentManager_->UpgradeEquipment(item);
  DisplayInfo(item);
}

void EquipmentLayoutController::OnItemEquipped(const EquipmentItemInfo& item, EquipmentPlace place) {
  // Set also restores the panel's alpha, so no call to Equip is needed.
  if (EquipmentSlot* slot = SlotOf(place)) slot->Set(InventoryItemInfo{item}, *resources_);
}

void EquipmentLayoutController::OnItemUnequipped(EquipmentPlace place) {
  if (EquipmentSlot* slot = SlotOf(place)) slot->Unequip();
}

// Redraws the slot wearing the upgraded item, if there is one; the item may also be upgraded while
// not worn. The refresh after the loop runs either way, as other items' badges may change too.
void EquipmentLayoutController::OnItemUpgrade(const EquipmentItemInfo& item) {
  for (EquipmentSlot* slot : slotList_)
    if (item.State && slot->Child() == item.State) {
      slot->Set(InventoryItemInfo{item}, *resources_);
      break;
    }
  SetupButtonsAndUpdateNotification();
}

void EquipmentLayoutController::OnLocalizationChanged() {
  for (EquipmentSlot* slot : slotList_) slot->OnLocalizationChanged();
}

void EquipmentLayoutController::SetupButtonsAndUpdateNotification() {
  for (EquipmentSlot* slot : slotList_) slot->UpdateNotification();
  if (HeroesButton* heroes = Heroes()) heroes->Setup();
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
