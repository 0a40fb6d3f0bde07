// The fusion window's grid of mergeable items: a cell per item, made from the template cell on demand and
// reused across refills (surplus cells are hidden, never destroyed), five square cells a row sized once
// from the grid's width. A refill fills the cells already made at once; new cells are made what the
// scroll view shows first (Engine::Ui::ProgressiveFill), the rest on the next frames or when scrolled to. A
// cell shows whether it is chosen, blocked by another chosen definition, or may still be chosen (it pulses),
// and a badge while three or more of its definition are held.
//
// Template fields: FusionSlotContent: "columnCount" (5), "slotTemplate" (an inactive ItemFusionSlot cell),
// "parentContent" (the element with the GridLayoutGroup the cells go under), "scrollView" (its
// ScrollArea). ItemFusionSlot (an ItemSlot): "select", "block" (the marks), "fusionNotification" (the
// FusionNotification's element). FusionNotification: "notification" (the badge).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/ProgressiveFill.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlot.h"

namespace TW::RH::CoreLogic::Inventory {
class InventoryManager;
}

namespace TW::RH::ScenicLogic::Meta::Inventory {

using CoreLogic::Equipment::EquipmentItemInfo;

class FusionNotification final : public Engine::Ui::WidgetOf<FusionNotification>,
                                 public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "FusionNotification";
  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<FusionNotification>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Set(const EquipmentItemInfo& item) { itemInfo_ = item; }
  void Hide() const;
  // Shown while the inventory holds three or more items of the stored item's definition; true then.
  bool UpdateNotification() const;

 private:
  std::string notification_ = "notification";
  std::optional<EquipmentItemInfo> itemInfo_;
  std::shared_ptr<CoreLogic::Inventory::InventoryManager> inventoryManager_;
};

// What a cell of the grid shows, given the items chosen so far.
enum class FusionMark { None, Selected, Blocked, Pulse };

class ItemFusionSlot final : public UI::Screens::InventoryScreen::ItemSlot {
 public:
  static constexpr const char* kTypeName = "ItemFusionSlot";
  static constexpr float AnimationScale = 1.05f;
  static constexpr double AnimationDuration = 0.5;

  ItemFusionSlot() = default;
  // A copy runs no pulse of the original's.
  ItemFusionSlot(const ItemFusionSlot&) = default;
  ItemFusionSlot& operator=(const ItemFusionSlot&) = delete;
  ~ItemFusionSlot() override;

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ItemFusionSlot>(*this);
  }
  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<ItemFusionSlot>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  using ItemSlot::Set;
  // Only equipment entries.
  void Set(const EquipmentItemInfo& item, GameResources::AtlasSpritesResource& atlas);
  // Badge, marks, pulse and whether the cell takes taps, for the chosen items.
  void DisplayState(const std::vector<EquipmentItemInfo>& chosen);
  // Back to the normal size, not pulsing.
  void StopPulse();

  // A cell chosen shows its mark; with a choice made, a cell of another definition is blocked and one
  // of the same definition not yet chosen pulses.
  [[nodiscard]] static FusionMark MarkOf(const EquipmentItemInfo& item,
                                         const std::vector<EquipmentItemInfo>& chosen);

  [[nodiscard]] const std::optional<EquipmentItemInfo>& Child() const { return child_; }
  [[nodiscard]] FusionMark Mark() const { return mark_; }
  [[nodiscard]] FusionNotification* Badge() const;

 private:
  std::string select_ = "select";
  std::string block_ = "block";
  std::string fusionNotification_ = "fusionNotification";
  Engine::Ui::Fresh<std::optional<EquipmentItemInfo>> child_;
  Engine::Ui::Fresh<int32_t> shownLevel_ = 0;
  Engine::Ui::Fresh<FusionMark> mark_ = FusionMark::None;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Tween> tween_;
};

class FusionSlotContent final : public Engine::Ui::WidgetOf<FusionSlotContent> {
 public:
  static constexpr const char* kTypeName = "FusionSlotContent";
  FusionSlotContent() = default;
  // A copy keeps the template's settings and none of the cells.
  FusionSlotContent(const FusionSlotContent&) = default;
  FusionSlotContent& operator=(const FusionSlotContent&) = delete;

  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<FusionSlotContent>& JsonFields();
  void AfterJsonRead();
  void Tick(float seconds) override;

  // `atlas` may be none (no pictures).
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas);
  // Fills the grid with `items` in their order and scrolls it to the top; cells out of view may come on
  // later frames.
  void DisplayItems(const std::vector<EquipmentItemInfo>& items);
  // Marks the shown cells for the chosen items; cells that come later get the same marks.
  void DisplayState(const std::vector<EquipmentItemInfo>& chosen);
  // Makes and fills every cell still waiting for a later frame.
  void FinishFill() { fill_.Finish(); }

  // Raised with the tapped cell.
  [[nodiscard]] Engine::Ui::Stream<ItemFusionSlot*>& ItemSelected() { return itemSelected_; }
  // The cells ever made, shown or hidden, in grid order (those still waiting are not made yet).
  [[nodiscard]] const std::vector<ItemFusionSlot*>& Slots() const { return slots_; }
  [[nodiscard]] size_t ShownCount() const { return shown_; }

 private:
  void SetCellSize();
  ItemFusionSlot* CreateSlot();
  // Entries [from, to) of the last DisplayItems into their cells, with the last chosen marks.
  void FillSlots(size_t from, size_t to);
  void OnSlotClicked(const UI::Screens::InventoryScreen::InventoryItemInfo& info);

  int columnCount_ = 5;
  std::string slotTemplate_ = "template";
  std::string parentContent_ = "Viewport/Content";
  std::string scrollView_;
  Engine::Ui::Fresh<std::shared_ptr<GameResources::AtlasSpritesResource>> resources_;
  Engine::Ui::Fresh<std::vector<ItemFusionSlot*>> slots_;
  Engine::Ui::Fresh<std::vector<Engine::Ui::Subscription>> clicks_;
  Engine::Ui::Fresh<std::vector<EquipmentItemInfo>> entries_;
  Engine::Ui::Fresh<std::vector<EquipmentItemInfo>> chosen_;
  Engine::Ui::Fresh<Engine::Ui::ProgressiveFill> fill_;
  Engine::Ui::Fresh<size_t> shown_ = 0;
  Engine::Ui::Fresh<bool> displaying_ = false;
  Engine::Ui::Fresh<bool> cellSizeIsSet_ = false;
  Engine::Ui::Stream<ItemFusionSlot*> itemSelected_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
