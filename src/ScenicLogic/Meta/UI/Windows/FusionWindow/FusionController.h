// The merge flow of the fusion window: fills the grid with the items that can be merged and the three
// merge slots with the player's picks, lets the merge button be pressed at exactly three, plays a one
// second transition (the panel slides its apparatus onto the success view's), asks the rules to merge,
// and hands the new item to the success view. While the transition runs taps on items, slots and the
// button are ignored. Shows itself on every Meta_InventoryFusionEvent once injected.
//
// Template fields: "closeButton", "mergeButton" (Buttons), "layoutController" (FusionLayoutController),
// "slotContent" (FusionSlotContent), "successView" (FusionSuccessView), "fuseLaboratory", "window"
// (elements), "headerFake", "description", "center", "bottom" (elements with CanvasGroups).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Events/Receiver.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Subscriptions.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Fusion {
class FusionManager;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Meta {
struct Meta_InventoryFusionEvent;
}
namespace TW::RH::ScenicLogic::Meta::Inventory {
class FusionLayoutController;
class FusionSlotContent;
class FusionSuccessView;
class ItemFusionSlot;
}  // namespace TW::RH::ScenicLogic::Meta::Inventory

namespace TW::RH::ScenicLogic::Meta::UI::Windows::FusionWindow {

class FusionController final : public Engine::Ui::WidgetOf<FusionController>,
                               public CoreLogic::Events::Receiver,
                               public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "FusionController";
  static constexpr double kTransitionSeconds = 1.0;
  // What a press on Merge says before three equal items are picked.
  static constexpr std::string_view kChooseThreeKey = "Window_fuse_info_2";

  FusionController() = default;
  // A copy keeps the template's settings only.
  FusionController(const FusionController&) = default;
  FusionController& operator=(const FusionController&) = delete;
  ~FusionController() override;

  // Keys: ScenicLogic/Meta/UI/Windows/WindowsFields.cpp
  static const Json::Fields<FusionController>& JsonFields();

  // `atlas` may be none (no pictures).
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas);
  void Show();
  // Refills the grid, keeping the merge slots.
  void DisplayEquipment();
  void Hide();
  void DisplayEquipmentState();

  void OnInventoryFusion(const Meta_InventoryFusionEvent& event);

  [[nodiscard]] bool IsFusionInProcess() const { return isFusionInProcess_; }
  [[nodiscard]] Inventory::FusionLayoutController* Layout() const;
  [[nodiscard]] Inventory::FusionSlotContent* Content() const;
  [[nodiscard]] Inventory::FusionSuccessView* SuccessView() const;

 private:
  void OnCloseButtonClicked();
  void OnMergeButtonClicked();
  void OnItemContentSelected(Inventory::ItemFusionSlot* slot);
  void OnItemLayoutSelected(const Screens::InventoryScreen::InventoryItemInfo& info);
  void OnMergeTransitionEnd();
  void RestorePanel();

  std::string closeButton_ = "closeButton";
  std::string mergeButton_ = "mergeButton";
  std::string layoutController_ = "layout";
  std::string slotContent_ = "grid";
  std::string successView_ = "success";
  std::string fuseLaboratory_ = "laboratory";
  std::string window_;
  std::string headerFake_ = "headerFake";
  std::string description_ = "description";
  std::string center_ = "center";
  std::string bottom_ = "bottom";

  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Fusion::FusionManager>> fusionManager_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Ui::Subscriptions> subscriptions_;
  Engine::Ui::Fresh<TW::RH::Common::Vector2> windowStart_{};
  Engine::Ui::Fresh<bool> isFusionInProcess_ = false;
  Engine::Ui::Fresh<Engine::Tween::Sequence> mergeSequence_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::FusionWindow
