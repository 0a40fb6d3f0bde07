// What a merge made, shown over the fusion window: the three old items shake in the apparatus and vanish,
// the new item pops up, the apparatus fades into a shine, the title shows, then a line per change
// (maximum level, each stat that changed, each stat only the new item has) and last the close button.
// All interface input is blocked from the start of the sequence to its end, or until the view hides or
// is destroyed. The sequence runs on real time (the window pauses the game).
//
// Template fields: FusionSuccessView: "closeButton" (Button), "header", "shine", "close", "laboratory"
// (elements with CanvasGroups), "headerRect", "succesSlot" (FusionSuccessSlot), "smallSlots"
// (FusionSuccessSmallSlots), "statSlots" (StatInfoSlots, each element with a CanvasGroup).
// FusionSuccessSlot (an ItemSlotBase): "textLevel", "textName", "textRarity" (Texts).
// FusionSuccessSmallSlot (an ItemSlotBase): "movingPanel" (the part that shakes and shrinks, with a
// CanvasGroup).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlot.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Equipment {
class EquipmentManager;
struct EquipmentData;
}  // namespace TW::RH::CoreLogic::Equipment
namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen {
class StatInfoSlot;
}

namespace TW::RH::ScenicLogic::Meta::Inventory {

using CoreLogic::Equipment::EquipmentItemInfo;

class FusionSuccessSlot final : public UI::Screens::InventoryScreen::ItemSlotBase {
 public:
  static constexpr const char* kTypeName = "FusionSuccessSlot";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<FusionSuccessSlot>(*this);
  }
  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<FusionSuccessSlot>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  using ItemSlotBase::Set;
  void Set(const EquipmentItemInfo& item, GameResources::AtlasSpritesResource& atlas);
  void HideText() const { ShowTexts(false); }
  void ShowText() const { ShowTexts(true); }

 private:
  void ShowTexts(bool shown) const;

  std::string textLevel_ = "level";
  std::string textName_ = "name";
  std::string textRarity_ = "rarity";
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
};

class FusionSuccessSmallSlot final : public UI::Screens::InventoryScreen::ItemSlotBase {
 public:
  static constexpr const char* kTypeName = "FusionSuccessSmallSlot";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<FusionSuccessSmallSlot>(*this);
  }
  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<FusionSuccessSmallSlot>& JsonFields();
  [[nodiscard]] Engine::Ui::Element* MovingPanel() const;

 private:
  std::string movingPanel_ = "movingPanel";
};

// One line of the changes a merge brought.
struct FusionChangeLine {
  std::string header;
  std::string oldValue;
  std::string newValue;

  bool operator==(const FusionChangeLine&) const = default;
};

class FusionSuccessView final : public Engine::Ui::WidgetOf<FusionSuccessView>,
                                public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "FusionSuccessView";
  static constexpr double kLinesStart = 4.0;
  static constexpr double kLineStep = 0.5;

  FusionSuccessView() = default;
  // A copy keeps the template's settings only.
  FusionSuccessView(const FusionSuccessView&) = default;
  FusionSuccessView& operator=(const FusionSuccessView&) = delete;
  ~FusionSuccessView() override;

  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<FusionSuccessView>& JsonFields();

  // `atlas` may be none (no pictures). Hides the view.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas);
  // Where the view draws its apparatus, in the root canvas's units.
  [[nodiscard]] TW::RH::Common::Vector2 FuseLaboratoryPosition() const;
  void Show(const EquipmentItemInfo& newItem, const CoreLogic::Equipment::EquipmentData& oldData);
  void Hide();

  [[nodiscard]] bool IsShown() const;
  // True from Show until the sequence has ended (or the view was hidden).
  [[nodiscard]] bool IsPlaying() const { return playing_; }

  // The lines for a merge of items of `oldData` into one of `newData` at `level`: the maximum level
  // first, then each stat of the old items the new one keeps with a value changed by 0.01 or more (in
  // the old items' order), then each stat only the new item has (in its order). `translate` may be none.
  [[nodiscard]] static std::vector<FusionChangeLine> ChangeLines(
      const CoreLogic::Equipment::EquipmentManager& equipment,
      const CoreLogic::Equipment::EquipmentData& oldData, const CoreLogic::Equipment::EquipmentData& newData,
      int32_t level, const Localization::LocalizationManager* translate);

 private:
  void SetView(const EquipmentItemInfo& newItem, const CoreLogic::Equipment::EquipmentData& oldData);
  void PlayAnimation();
  void FinishAnimation();
  [[nodiscard]] std::vector<FusionSuccessSmallSlot*> SmallSlots() const;
  [[nodiscard]] std::vector<UI::Screens::InventoryScreen::StatInfoSlot*> StatSlots() const;

  std::string closeButton_ = "closeButton";
  std::string header_ = "header";
  std::string shine_ = "shine";
  std::string close_ = "closeButton";
  std::string laboratory_ = "laboratory";
  std::string headerRect_ = "header";
  std::string succesSlot_ = "item";
  std::vector<std::string> smallSlots_;
  std::vector<std::string> statSlots_;

  Engine::Ui::Fresh<std::shared_ptr<GameResources::AtlasSpritesResource>> resources_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Equipment::EquipmentManager>> equipmentManager_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
  Engine::Ui::Fresh<bool> playing_ = false;
};

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
