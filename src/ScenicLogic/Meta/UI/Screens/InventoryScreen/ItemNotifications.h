// The badges of an equipment slot: "can be equipped" (a place of the item's kind is free) and "can be
// upgraded" (the next level can be bought now). The upgrade badge bobs and narrows on game time while
// shown after a request with animation.
//
// Template fields: "notification" (the badge's element, below the widget's own element).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Common/Math/Vector.h"
#include "CoreLogic/Equipment/EquipmentItemInfo.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::CoreLogic::Equipment {
class EquipmentManager;
}
namespace TW::RH::Engine::Ui {
class Element;
}

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen {

class EquipNotification final : public Engine::Ui::WidgetOf<EquipNotification>,
                                public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "EquipNotification";
  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<EquipNotification>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Inject(std::shared_ptr<CoreLogic::Equipment::EquipmentManager> equipment) {
    equipmentManager_ = std::move(equipment);
  }
  // An equipment entry, or none; another entry throws std::bad_variant_access.
  void Set(const InventoryItemInfo* info);
  // Shows the badge exactly when a place of the item's kind is free; returns the same.
  bool UpdateNotification();
  void Hide();
  [[nodiscard]] bool IsShown() const;

 private:
  [[nodiscard]] Engine::Ui::Element* Badge() const;

  std::string notification_ = "notification";
  std::optional<CoreLogic::Equipment::EquipmentItemInfo> itemInfo_;
  std::shared_ptr<CoreLogic::Equipment::EquipmentManager> equipmentManager_;
};

class UpgradeNotification final : public Engine::Ui::WidgetOf<UpgradeNotification>,
                                  public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "UpgradeNotification";
  static constexpr TW::RH::Common::Vector2 AnchoredOffset{0.0f, 10.0f};
  static constexpr float Duration = 0.5f;
  static constexpr float ScaleEndValue = 0.8f;

  UpgradeNotification() = default;
  UpgradeNotification(const UpgradeNotification&) = default;
  UpgradeNotification& operator=(const UpgradeNotification&) = delete;
  ~UpgradeNotification() override;

  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<UpgradeNotification>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Inject(std::shared_ptr<CoreLogic::Equipment::EquipmentManager> equipment,
              std::shared_ptr<Engine::Tween::TweenManager> tweens);
  void Set(const InventoryItemInfo* info);
  // Hides the badge when the next level cannot be bought; otherwise shows it, starting the animation
  // when asked and not already running.
  bool UpdateNotification(bool playAnimation);
  void Hide();
  void Stop();
  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] bool IsAnimating() const { return sequence_.IsActive(); }
  [[nodiscard]] TW::RH::Common::Vector2 RestPosition() const { return anchoredPosition_; }

 private:
  void PlayAnimation();
  [[nodiscard]] Engine::Ui::Element* Badge() const;

  std::string notification_ = "notification";
  Engine::Ui::Fresh<std::optional<CoreLogic::Equipment::EquipmentItemInfo>> itemInfo_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Equipment::EquipmentManager>> equipmentManager_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
  Engine::Ui::Fresh<TW::RH::Common::Vector2> anchoredPosition_{};
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen
