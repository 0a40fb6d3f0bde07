/*
 * Fills a scrolling grid with one cell per equipment item and marks each shown cell against the
 * items already chosen for a fusion. DisplayItems reuses the cells it has and leaves the remainder
 * to a progressive fill, which comes back through FillSlots, at times from a later Tick.
 * DisplayState then passes the chosen items to the shown cells, and the grid remembers them for
 * cells filled afterwards. It has to follow DisplayItems, because cells filled inside that call
 * are not marked there. A tap travels the other way, from a cell's click through OnSlotClicked to
 * the grid's own stream.
 */
#include "ScenicLogic/Meta/Inventory/FusionSlotContent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "CoreLogic/Inventory/InventoryManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Meta::Inventory {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;
using UI::Screens::InventoryScreen::InventoryItemInfo;

namespace {

// Identity is the shared State object, so two items of one definition and level still count as
// different. An item without a State matches nothing, not even itself.
bool SameItem(const EquipmentItemInfo& a, const EquipmentItemInfo& b) {
  return a.State != nullptr && a.State == b.State;
}

}  // namespace

// ---- FusionNotification --------------------------------------------------------------------------

void FusionNotification::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  inventoryManager_ = provider.GetService<CoreLogic::Inventory::InventoryManager>();
}

void FusionNotification::Hide() const {
  if (Engine::Ui::Element* badge = ElementAt(Owner(), notification_)) badge->SetActive(false);
}

bool FusionNotification::UpdateNotification() const {
  // Hiding first lets each early return below leave the badge off.
  Hide();
  if (!itemInfo_ || !itemInfo_->State || !inventoryManager_) return false;
  // The count is by definition ID: two held items return false here, three go on to show the
  // badge.
  if (inventoryManager_->ItemCount(itemInfo_->State->ID) < 3) return false;
  if (Engine::Ui::Element* badge = ElementAt(Owner(), notification_)) badge->SetActive(true);
  return true;
}

// ---- ItemFusionSlot ------------------------------------------------------------------------------

ItemFusionSlot::~ItemFusionSlot() {
  tween_.Kill(false);
}

FusionNotification* ItemFusionSlot::Badge() const {
  return WidgetAt<FusionNotification>(Owner(), fusionNotification_);
}

void ItemFusionSlot::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ItemSlot::InjectServices(provider);
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  if (FusionNotification* badge = Badge()) badge->InjectServices(provider);
}

void ItemFusionSlot::Set(const EquipmentItemInfo& item, GameResources::AtlasSpritesResource& atlas) {
  // A refill mostly shows the same items again: a cell already showing this very entry at this level
  // keeps its pictures and caption.
  if (child_ && item.State && child_->State == item.State && child_->Data == item.Data &&
      shownLevel_ == item.State->Level)
    return;
  // The level is kept apart from child_ because State is shared: a level changed in place would
  // show through child_ as well, and the comparison above could not notice it.
  shownLevel_ = item.State ? item.State->Level : 0;
  ItemSlot::Set(InventoryItemInfo(item), atlas);
  child_ = item;
  if (FusionNotification* badge = Badge()) badge->Set(item);
}

FusionMark ItemFusionSlot::MarkOf(const EquipmentItemInfo& item,
                                  const std::vector<EquipmentItemInfo>& chosen) {
  // This test comes first because a chosen item also has the definition of the first chosen one
  // and would otherwise pulse.
  if (std::any_of(chosen.begin(), chosen.end(),
                  [&](const EquipmentItemInfo& c) { return SameItem(c, item); }))
    return FusionMark::Selected;
  if (chosen.empty()) return FusionMark::None;
  // Comparing with the first is enough while all chosen items share a definition. With one item of
  // ID 7 chosen, that item is Selected, another of ID 7 is Pulse and one of ID 8 is Blocked.
  const auto& first = chosen.front();
  if (!first.State || !item.State || first.State->ID != item.State->ID) return FusionMark::Blocked;
  return FusionMark::Pulse;
}

void ItemFusionSlot::StopPulse() {
  tween_.Kill(false);
  // A pulse can be stopped anywhere between scale 1 and AnimationScale, so the normal size is put
  // back by hand.
  Owner().SetLocalScale(Vector3(1.0f));
}

void ItemFusionSlot::DisplayState(const std::vector<EquipmentItemInfo>& chosen) {
  if (FusionNotification* badge = Badge()) badge->UpdateNotification();
  // From here to the switch the cell returns to its unmarked, tappable look, so each case only has
  // to add its own changes and nothing stays from the previous mark.
  StopPulse();
  Engine::Ui::Element* select = ElementAt(Owner(), select_);
  Engine::Ui::Element* block = ElementAt(Owner(), block_);
  if (select) select->SetActive(false);
  if (block) block->SetActive(false);
  auto* button = WidgetAt<Engine::Ui::Button>(Owner(), button_);
  if (button) button->SetInteractable(true);
  mark_ = child_ ? MarkOf(*child_, chosen) : FusionMark::None;
  switch (mark_) {
    case FusionMark::Selected:
      if (select) select->SetActive(true);
      break;
    case FusionMark::Blocked:
      if (block) block->SetActive(true);
      // Only blocked cells refuse taps. A selected one stays tappable so that a second tap can
      // take the item out again.
      if (button) button->SetInteractable(false);
      break;
    case FusionMark::Pulse:
      // Real time: the window pauses the game.
      if (tweens_)
        tween_ = Engine::Ui::Scale(*tweens_, Owner(), AnimationScale, AnimationDuration)
                     .SetLoops(-1, Engine::Tween::LoopType::Yoyo)
                     .SetUpdate(Engine::Tween::TimeKind::Real);
      break;
    case FusionMark::None:
      break;
  }
}

// ---- FusionSlotContent ---------------------------------------------------------------------------

void FusionSlotContent::AfterJsonRead() {
  // SetCellSize divides by this count, so zero or a negative setting becomes one column.
  columnCount_ = std::max(1, columnCount_);
}

void FusionSlotContent::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas) {
  resources_ = std::move(atlas);
}

void FusionSlotContent::SetCellSize() {
  Engine::Ui::Element* parent = ElementAt(Owner(), parentContent_);
  auto* grid = parent ? parent->Get<Engine::Ui::GridLayoutGroup>() : nullptr;
  if (grid == nullptr) return;
  Engine::Ui::Element* root = &Owner();
  while (root->Parent() != nullptr) root = root->Parent();
  // The parent's size is read only after a layout pass from the topmost ancestor, since its width
  // may depend on the elements above it.
  Engine::Ui::ForceRebuild(*root);
  const Engine::Ui::Padding& padding = grid->GetPadding();
  const float columns = static_cast<float>(columnCount_);
  // Five columns have four gaps: a width of 500 with padding 10 on both sides and spacing 10 gives
  // (500 - 20 - 40) / 5 = 88.
  const float width =
      (parent->Size().x - padding.left - padding.right - grid->Spacing().x * (columns - 1.0f)) / columns;
  grid->SetCellSize({width, width});
  // Set only on success, so a missing grid is looked for again at the next DisplayItems.
  cellSizeIsSet_ = true;
}

ItemFusionSlot* FusionSlotContent::CreateSlot() {
  Engine::Ui::Element* parent = ElementAt(Owner(), parentContent_);
  const Engine::Ui::Element* prototype = ElementAt(Owner(), slotTemplate_);
  if (parent == nullptr || prototype == nullptr) return nullptr;
  Engine::Ui::Element& cell = parent->Adopt(prototype->Clone());
  // The size is read before the cell is appended, so the number in the name equals its index in
  // slots_.
  cell.SetName("slot" + std::to_string(slots_.size()));
  auto* slot = cell.Get<ItemFusionSlot>();
  if (slot == nullptr) {
    // The clone already hangs under the grid, so it has to be removed before giving up.
    cell.Destroy();
    return nullptr;
  }
  Injection::ScenicInjector::Inject(*slot);
  slots_.push_back(slot);
  clicks_.push_back(
      slot->Clicked().Subscribe([this](const InventoryItemInfo& info) { OnSlotClicked(info); }));
  return slot;
}

void FusionSlotContent::Tick(float /*seconds*/) {
  fill_.Tick();
}

void FusionSlotContent::DisplayItems(const std::vector<EquipmentItemInfo>& items) {
  if (!cellSizeIsSet_) SetCellSize();
  // FillSlots dereferences resources_, so an empty resource stands in when no atlas was given.
  if (!resources_) resources_ = std::make_shared<GameResources::AtlasSpritesResource>();
  for (ItemFusionSlot* slot : slots_) slot->Owner().SetActive(false);
  // The list is copied because later batches read it after this call has returned.
  entries_ = items;
  shown_ = 0;
  Engine::Ui::Element* parent = ElementAt(Owner(), parentContent_);
  if (parent == nullptr) return;
  displaying_ = true;
  // With 12 cells made and 40 entries, cells 0 to 11 are refilled now and 12 to 39 go to fill_.
  // With 8 entries the range left for fill_ is empty and four cells stay hidden.
  const size_t made = std::min(slots_.size(), entries_.size());
  FillSlots(0, made);
  fill_.Start(*parent, made, entries_.size(), [this](size_t from, size_t to) { FillSlots(from, to); });
  displaying_ = false;
  if (auto* scroll = WidgetAt<Engine::Ui::ScrollArea>(Owner(), scrollView_)) {
    // The content is laid out with its new cells before the scroll position is set.
    Engine::Ui::ForceRebuild(*parent);
    scroll->SetVerticalNormalizedPosition(1.0f);
  }
}

void FusionSlotContent::FillSlots(size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    // Cell i shows entry i. CreateSlot appends at the end, so ranges must arrive in ascending
    // order without gaps.
    ItemFusionSlot* slot = i < slots_.size() ? slots_[i] : CreateSlot();
    if (slot == nullptr) return;
    slot->Set(entries_[i], *resources_);
    slot->Owner().SetActive(true);
    // Those filled while DisplayItems runs get their marks from the DisplayState that follows it.
    if (!displaying_) slot->DisplayState(chosen_);
    ++shown_;
  }
}

void FusionSlotContent::DisplayState(const std::vector<EquipmentItemInfo>& chosen) {
  chosen_ = chosen;
  // Hidden cells wait for the next refill; only a pulse of theirs is stopped.
  for (ItemFusionSlot* slot : slots_) {
    if (slot->Owner().ActiveSelf()) {
      slot->DisplayState(chosen);
    } else {
      slot->StopPulse();
    }
  }
}

void FusionSlotContent::OnSlotClicked(const InventoryItemInfo& info) {
  const auto* item = std::get_if<EquipmentItemInfo>(&info);
  if (item == nullptr) return;
  // The click carries the item and not the cell, so the cell is searched for. Hidden cells keep
  // the item of an earlier refill, hence the ActiveSelf test.
  for (ItemFusionSlot* slot : slots_)
    if (slot->Owner().ActiveSelf() && slot->Child() && SameItem(*slot->Child(), *item)) {
      itemSelected_.Emit(slot);
      return;
    }
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
