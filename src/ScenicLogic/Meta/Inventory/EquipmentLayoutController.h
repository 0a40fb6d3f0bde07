// The worn side of the inventory: one slot per equipment place showing what is worn there with its
// can-upgrade badge. It equips an item chosen in the lists into the only or the first free place of its
// kind, or marks every place of the kind for the player to pick one (the back key, hiding the window or a
// tap outside the marked places leaves that choice with nothing changed); it takes items off, and runs the
// two upgrades of the item pop-up: for crystals and scrolls (too few crystals ask the shop for its crystal
// section), or for a rewarded advert that first pays the crystals missing. Every change goes through
// EquipmentManager; the slots redraw from its notifications.
//
// Template fields: EquipmentLayoutController: "slots" (paths of the EquipmentSlot elements; the first slot
// of a place wins), "infoView" (the EquipmentInfoView's element), "heroesButton" (the HeroesButton's
// element), "cancelArea" (a Button behind the slots, shown while a place is chosen: a tap on it leaves the
// choice). EquipmentSlot (an ItemSlot): "target" (an EquipmentPlace's name), "movingPanel" (element with
// a CanvasGroup), "notificationUpgrade" (element with an UpgradeNotification), "selectLabel".
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "CoreLogic/Equipment/EquipmentPlace.h"
#include "CoreLogic/Equipment/EquipmentType.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Subscriptions.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlot.h"
#include "ScenicLogic/Meta/UI/WidgetLifetime.h"

namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
class AdvertisingRewardsManager;
}  // namespace TW::RH::CoreLogic::Advertisement
namespace TW::RH::CoreLogic::Equipment {
class EquipmentManager;
struct EquipmentState;
}  // namespace TW::RH::CoreLogic::Equipment
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Fusion {
class DeconstructManager;
}

namespace TW::RH::ScenicLogic::Meta::Inventory {

class EquipmentInfoView;
class HeroesButton;
using CoreLogic::Equipment::EquipmentItemInfo;
using CoreLogic::Equipment::EquipmentPlace;
using CoreLogic::Equipment::EquipmentType;

class EquipmentSlot final : public UI::Screens::InventoryScreen::ItemSlot {
 public:
  static constexpr const char* kTypeName = "EquipmentSlot";
  static constexpr double AnimationTime = 0.4;

  EquipmentSlot() = default;
  // A copy runs no animation of the original's.
  EquipmentSlot(const EquipmentSlot&) = default;
  EquipmentSlot& operator=(const EquipmentSlot&) = delete;
  ~EquipmentSlot() override;

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<EquipmentSlot>(*this);
  }
  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<EquipmentSlot>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  using ItemSlot::Set;
  void Set(const UI::Screens::InventoryScreen::InventoryItemInfo& info,
           GameResources::AtlasSpritesResource& atlas) override;
  void OnClicked() override;
  void Equip();
  void Unequip();
  void UpdateNotification();
  void SetToSelect(std::function<void(EquipmentSlot&)> callback);
  void RemoveSelection();
  // Flies the picture in from `worldPosition` to its place, or out to it (clearing the slot at the end),
  // over 0.4 s of real time; a new flight stops the running one without clearing the slot.
  void PlayAnimationEquip(TW::RH::Common::Vector2 worldPosition);
  void PlayAnimationUnequip(TW::RH::Common::Vector2 worldPosition);

  [[nodiscard]] EquipmentPlace Target() const { return target_; }
  [[nodiscard]] bool HasChild() const { return Info().has_value(); }
  [[nodiscard]] std::shared_ptr<CoreLogic::Equipment::EquipmentState> Child() const;
  [[nodiscard]] bool InSelectionMode() const { return selectionMode_; }
  [[nodiscard]] bool IsAnimating() const { return sequenceMove_.IsActive(); }
  [[nodiscard]] UI::Screens::InventoryScreen::UpgradeNotification* UpgradeBadge() const;

 private:
  [[nodiscard]] Engine::Ui::Element* MovingPanel() const;
  void SetPanelAlpha(float alpha) const;
  void PlaceMovingPanelAt(TW::RH::Common::Vector2 worldPosition);

  std::string movingPanel_ = "movingPanel";
  std::string notificationUpgrade_ = "notificationUpgrade";
  std::string selectLabel_ = "selectLabel";
  EquipmentPlace target_ = EquipmentPlace::None;
  Engine::Ui::Fresh<bool> selectionMode_ = false;
  std::function<void(EquipmentSlot&)> callback_;
  Engine::Ui::Fresh<std::optional<TW::RH::Common::Vector2>> restPosition_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequenceMove_;
};

class EquipmentLayoutController final : public Engine::Ui::WidgetOf<EquipmentLayoutController>,
                                        public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "EquipmentLayoutController";
  EquipmentLayoutController() = default;
  // A copy keeps the template's settings only.
  EquipmentLayoutController(const EquipmentLayoutController&) = default;
  EquipmentLayoutController& operator=(const EquipmentLayoutController&) = delete;
  ~EquipmentLayoutController() override;

  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<EquipmentLayoutController>& JsonFields();

  // Takes the managers, wires the slots, the pop-up and the heroes button, and fills the slots.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas);
  // The equip request of the lists.
  void SetSlot(const EquipmentItemInfo& item);
  // Leaves the choice of a place, changing nothing: true when a choice was open.
  bool CancelSelection();
  void SetupButtonsAndUpdateNotification();

  [[nodiscard]] const std::vector<EquipmentSlot*>& Slots() const { return slotList_; }
  [[nodiscard]] EquipmentSlot* SlotOf(EquipmentPlace place) const;
  [[nodiscard]] bool InSelection() const { return selecting_.has_value(); }
  [[nodiscard]] EquipmentInfoView* InfoView() const;
  [[nodiscard]] HeroesButton* Heroes() const;

  // An item went into this slot; the item of this slot came off; the heroes button was pressed; the
  // choice of a place was left without a change.
  Engine::Ui::Fresh<Signal<EquipmentSlot&>> SlotSelected;
  Engine::Ui::Fresh<Signal<EquipmentSlot&>> SlotUnSelected;
  Engine::Ui::Fresh<Signal<>> OpenHeroesSelectionRequested;
  Engine::Ui::Fresh<Signal<>> SelectionCancelled;

  [[nodiscard]] static EquipmentType GetPlaceByType(EquipmentPlace place);

 private:
  void Setup();
  void OnSlotSelected(EquipmentSlot& slot, const EquipmentItemInfo& item);
  void OnUnequipClicked(const std::shared_ptr<CoreLogic::Equipment::EquipmentState>& state);
  void OnUpgradeClicked(const EquipmentItemInfo& item);
  void AdsUpdateClicked(const EquipmentItemInfo& item);
  void OnAdvertisementResult(const EquipmentItemInfo& item, bool success);
  void OnItemEquipped(const EquipmentItemInfo& item, EquipmentPlace place);
  void OnItemUnequipped(EquipmentPlace place);
  void OnItemUpgrade(const EquipmentItemInfo& item);
  void OnLocalizationChanged();
  void DisplayInfo(const EquipmentItemInfo& item);
  void EndSelection();

  std::vector<std::string> slots_;
  std::string infoView_ = "info";
  std::string heroesButton_ = "heroesButton";
  std::string cancelArea_ = "cancelArea";
  Engine::Ui::Fresh<std::shared_ptr<GameResources::AtlasSpritesResource>> resources_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager>> advertisementManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Advertisement::AdvertisingRewardsManager>>
      advertisingRewardsManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Equipment::EquipmentManager>> equipmentManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localizationManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Fusion::DeconstructManager>> deconstructManager_;
  Engine::Ui::Fresh<std::vector<EquipmentSlot*>> slotList_;
  Engine::Ui::Fresh<std::map<EquipmentType, std::vector<EquipmentSlot*>>> slotsByTargetType_;
  // The kind whose places are marked for a choice.
  Engine::Ui::Fresh<std::optional<EquipmentType>> selecting_;
  Meta::UI::WidgetLifetime lifetime_;
  Engine::Ui::Subscriptions subscriptions_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
