// A badge on a button. Its owner decides when it shows and in which colour; the badge shows or hides its
// own element, takes its colour's entry (the picture on its image and the press limit), counts presses,
// and once the press limit is reached hides for `disableCooldown` seconds of game time through the
// NotificationsManager, which keeps the cooldown across restarts by the badge's placement. HasChanges
// is raised when the shown state or the colour changes on an announcing path; the silent setters never
// raise it. A request to show during the cooldown is remembered and honoured when the cooldown ends.
//
//   {"type": "Notification", "placement": "BottomPanelShopButton", "disableCooldown": 60,
//    "startState": false, "startUpColor": "Red",
//    "settings": [{"color": "Red", "tint": "#E23B3BFF", "sprite": "", "countBeforeDisable": 1},
//                 {"color": "Green", "tint": "#3FAF5FFF"}, {"color": "None", "tint": "#00000000"}]}
// Every colour the badge's owner sets needs an entry; "countBeforeDisable" -1 (the default) never hides.
// The kinds below decide for themselves when to show; each stands alone on its element in place of a
// plain Notification.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ui/Color.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/TamberWorks/NotificationIconColor.h"
#include "ScenicLogic/TamberWorks/NotificationsManagerState.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TamberWorks {

class NotificationsManager;

// One colour a badge can take.
struct NotificationViewSettings {
  NotificationIconColor Color = NotificationIconColor::Red;
  // The icon's sprite id (empty: the image keeps its own) and its tint.
  std::string Sprite;
  TW::RH::Engine::Ui::Color Tint{1.0f, 1.0f, 1.0f, 1.0f};
  // Presses before the badge hides for its cooldown; -1: never.
  int32_t CounterBeforeDisable = -1;

  // {"color": "Red", "sprite": "", "tint": "#ffffff", "countBeforeDisable": -1}, read as templates are.
  // Keys: ScenicLogic/TamberWorks/TamberWorksFields.cpp
  static const TW::RH::Common::Json::Fields<NotificationViewSettings>& JsonFields();
};

// A badge's look without behaviour of its own: its start colour, icon and colour entries, and the colour
// it shows (Red until set). Read by whoever drives the badge.
//   {"type": "NotificationView", "icon": "", "startUpColor": "Red", "settings": [{"color": "Red", ...}]}
class NotificationView final : public TW::RH::Engine::Ui::WidgetOf<NotificationView> {
 public:
  static constexpr const char* kTypeName = "NotificationView";
  // Keys: ScenicLogic/TamberWorks/TamberWorksFields.cpp
  static const TW::RH::Common::Json::Fields<NotificationView>& JsonFields();

  [[nodiscard]] NotificationIconColor StartUpColor() const { return startUpColor_; }
  // The icon's path below the element; empty: the element's own image.
  [[nodiscard]] const std::string& Icon() const { return icon_; }
  [[nodiscard]] const std::vector<NotificationViewSettings>& Settings() const { return settings_; }
  [[nodiscard]] NotificationIconColor Color() const { return color_; }
  void SetColor(NotificationIconColor color) { color_ = color; }

 private:
  NotificationIconColor startUpColor_ = NotificationIconColor::Red;
  std::string icon_;
  std::vector<NotificationViewSettings> settings_;
  NotificationIconColor color_ = NotificationIconColor::Red;
};

class Notification : public TW::RH::Engine::Ui::Widget,
                     public TW::RH::ScenicLogic::Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "Notification";

  Notification() = default;
  // A copy keeps the authored settings and starts uncounted and unregistered.
  Notification(const Notification&) = default;
  Notification& operator=(const Notification&) = delete;
  ~Notification() override;
  [[nodiscard]] std::unique_ptr<TW::RH::Engine::Ui::Widget> Clone() const override {
    return std::make_unique<Notification>(*this);
  }
  // Keys: ScenicLogic/TamberWorks/TamberWorksFields.cpp
  static const TW::RH::Common::Json::Fields<Notification>& JsonFields();
  // The creation step: services, subscriptions, start values, registration with the manager.
  void OnAttached() override;
  // Registers with `manager` instead of the application root's (tests), leaving the one it had.
  void Use(std::shared_ptr<NotificationsManager> manager);

  [[nodiscard]] bool IsActive() const { return isActive_; }
  [[nodiscard]] NotificationIconColor Color() const { return color_; }
  [[nodiscard]] NotificationPlacement Placement() const { return placement_; }
  [[nodiscard]] int32_t DisableCooldown() const { return disableCooldown_; }
  [[nodiscard]] int32_t Counter() const { return counter_; }
  [[nodiscard]] const std::vector<NotificationViewSettings>& Settings() const { return settings_; }
  [[nodiscard]] TW::RH::Engine::Ui::Stream<>& HasChanges() { return hasChanges_; }
  [[nodiscard]] TW::RH::Engine::Ui::Stream<>& OnAwaken() { return onAwaken_; }

  void SetActive(bool active) { ApplyActive(active, false); }
  void SetActiveSilently(bool active) { ApplyActive(active, true); }
  void SetViewColor(NotificationIconColor color) { ApplyColor(color, false); }
  void SetViewColorSilently(NotificationIconColor color) { ApplyColor(color, true); }
  // Silent, and only while the authored start value is still to be applied.
  void SetActiveOnAwake(bool active);
  void SetColorOnAwake(NotificationIconColor color);
  // Counts one press; at the press limit the badge hides into its cooldown.
  void IncrementCounter();
  // The end of a cooldown: the counter back to 0 and the last requested shown state applied silently.
  void ResetCounter();
  void SetCounter(int32_t counter) { counter_ = counter; }
  // Store the shown state or colour and announce a change, without touching the element or the icon.
  void SetIsActive(bool active);
  void SetColor(NotificationIconColor color);

 protected:
  void InjectServices(TW::RH::CoreLogic::Container::IServiceProvider& provider) override;
  virtual void Subscribe() {}
  virtual void Unsubscribe() {}

  TW::RH::Engine::Ui::Fresh<std::shared_ptr<TW::RH::CoreLogic::Events::EventManager>> EventManager;

 private:
  void Register();
  void ApplyActive(bool active, bool silent);
  void ApplyColor(NotificationIconColor color, bool silent);
  [[nodiscard]] bool LimitReached() const {
    return counterBeforeDisable_ != -1 && counter_ >= counterBeforeDisable_;
  }

  std::vector<NotificationViewSettings> settings_;
  int32_t disableCooldown_ = 0;
  NotificationPlacement placement_ = NotificationPlacement::None;
  NotificationIconColor startUpColor_ = NotificationIconColor::Red;
  bool startState_ = false;

  TW::RH::Engine::Ui::Fresh<NotificationIconColor> color_ = NotificationIconColor::Red;
  TW::RH::Engine::Ui::Fresh<std::shared_ptr<NotificationsManager>> notificationsManager_;
  TW::RH::Engine::Ui::Fresh<bool> isActive_ = false;
  TW::RH::Engine::Ui::Fresh<bool> startUpSettingRequired_ = true;
  TW::RH::Engine::Ui::Fresh<bool> startUpColorSettingRequired_ = true;
  TW::RH::Engine::Ui::Fresh<int32_t> counterBeforeDisable_ = -1;
  TW::RH::Engine::Ui::Fresh<bool> cachedIsActive_ = false;
  TW::RH::Engine::Ui::Fresh<int32_t> counter_ = 0;
  TW::RH::Engine::Ui::Fresh<bool> registered_ = false;
  // Colours already reported as missing an entry.
  TW::RH::Engine::Ui::Fresh<std::vector<NotificationIconColor>> missingReported_;
  TW::RH::Engine::Ui::Stream<> onAwaken_;
  TW::RH::Engine::Ui::Stream<> hasChanges_;
};

}  // namespace TamberWorks
