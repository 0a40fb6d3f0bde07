// The fusion window's three merge slots and the header above them. A tapped grid item goes into the
// first free slot with a short flight from its cell, as long as it has the definition of the items
// already chosen; tapped again (in the grid or in its slot) it comes out. The chosen items are simply
// what the slots hold.
//
// Template fields: FusionLayoutController: "headerText" (Text), "slots" (the FusionSlots' paths).
// FusionSlot (an ItemSlot): "movingPanel" (the element with a CanvasGroup that flies in).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlot.h"

namespace TW::RH::ScenicLogic::Meta::Inventory {

using CoreLogic::Equipment::EquipmentItemInfo;

class FusionSlot final : public UI::Screens::InventoryScreen::ItemSlot {
 public:
  static constexpr const char* kTypeName = "FusionSlot";
  static constexpr double kFlightSeconds = 0.4;

  FusionSlot() = default;
  // A copy runs no flight of the original's.
  FusionSlot(const FusionSlot&) = default;
  FusionSlot& operator=(const FusionSlot&) = delete;
  ~FusionSlot() override;

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<FusionSlot>(*this);
  }
  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<FusionSlot>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  [[nodiscard]] bool HasChild() const { return Child().has_value(); }
  [[nodiscard]] std::optional<EquipmentItemInfo> Child() const;
  // The item flies in from `worldPosition` (the root canvas's units) to the slot, on real time.
  void PlayAnimatiom(TW::RH::Common::Vector2 worldPosition);
  // Forgets the item and looks empty.
  void Unequip();

 private:
  std::string movingPanel_ = "movingPanel";
  Engine::Ui::Fresh<std::optional<TW::RH::Common::Vector2>> restPosition_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequenceMove_;
};

class FusionLayoutController final : public Engine::Ui::WidgetOf<FusionLayoutController>,
                                     public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "FusionLayoutController";
  FusionLayoutController() = default;
  // A copy keeps the template's settings only.
  FusionLayoutController(const FusionLayoutController&) = default;
  FusionLayoutController& operator=(const FusionLayoutController&) = delete;

  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<FusionLayoutController>& JsonFields();

  // `atlas` may be none (no pictures).
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas);
  // The items held by the slots, in slot order.
  [[nodiscard]] std::vector<EquipmentItemInfo> GetInfo() const;
  // True when the slots changed: the item went into the first free slot (flying from `worldPosition`)
  // or, already chosen, came out. An item of another definition than the chosen ones, or a fourth one,
  // changes nothing.
  bool AddEquipment(const EquipmentItemInfo& item, TW::RH::Common::Vector2 worldPosition);
  // Empties the slot holding this item; true when one held it.
  bool ClearSlot(const EquipmentItemInfo& item);
  void ClearSlot();
  [[nodiscard]] bool IsFull() const;

  // The header's key for a number of chosen items.
  [[nodiscard]] static std::string_view HeaderKey(size_t chosen);

  // Raised with the item of a tapped slot that holds one.
  [[nodiscard]] Engine::Ui::Stream<UI::Screens::InventoryScreen::InventoryItemInfo>& ItemSelected() {
    return itemSelected_;
  }
  [[nodiscard]] std::vector<FusionSlot*> Slots() const;

 private:
  bool AddSlot(const EquipmentItemInfo& item, TW::RH::Common::Vector2 worldPosition);
  void UpdateHeadetText() const;

  std::string headerText_ = "header";
  std::vector<std::string> slots_;
  Engine::Ui::Fresh<std::shared_ptr<GameResources::AtlasSpritesResource>> resources_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::vector<Engine::Ui::Subscription>> clicks_;
  Engine::Ui::Stream<UI::Screens::InventoryScreen::InventoryItemInfo> itemSelected_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
