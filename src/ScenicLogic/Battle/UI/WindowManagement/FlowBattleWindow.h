// The base of light popups that are not battle windows: their owners show and hide them directly,
// without the window queue (the require-level popup at a gate, the shop's connection-error window).
// Put a subclass on the popup template's root beside a CanvasGroup. From its creation until its owner
// shows it, the popup is inactive and transparent.
//
// A subclass subscribes in Subscribe (run at creation, while hidden) and undoes it in UnSubscribe,
// which its own destructor calls; the bus also forgets a destroyed popup by itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine::Ui {
class CanvasGroup;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {

class FlowBattleWindow : public Engine::Ui::Widget,
                         public CoreLogic::Events::Receiver,
                         public Injection::IInjectableComponent {
 public:
  ~FlowBattleWindow() override;

  // Takes the bus and the localisation from the global provider, subscribes, and hides the popup.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;

  // Active and opaque; DisableView: inactive and transparent.
  void EnableView();
  void DisableView();

 protected:
  FlowBattleWindow() = default;
  FlowBattleWindow(const FlowBattleWindow&) = default;

  virtual void Subscribe() = 0;
  virtual void UnSubscribe() = 0;

  // The popup's own canvas group (none when the template has none).
  [[nodiscard]] Engine::Ui::CanvasGroup* CanvasGroup() const;

  std::shared_ptr<CoreLogic::Events::EventManager> EventManager;
  std::shared_ptr<Localization::LocalizationManager> Localization;
  // An animation of the subclass; killed with the popup.
  Engine::Tween::Tween Sequence;
};

// The popup naming the level a gate needs: its text is the template's localisation key, formatted
// with the level.
//   {"type": "RequireLevelWindow", "localizationKey": "Window_battle_require_level", "levelText":
//   "Panel/text"}
class RequireLevelWindow final : public FlowBattleWindow {
 public:
  static constexpr const char* kTypeName = "RequireLevelWindow";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<RequireLevelWindow>(*this);
  }

  // The level text, in the current language and its font.
  void SetView(int32_t level);
  void Show() { EnableView(); }
  void Hide() { DisableView(); }

  // Keys: ScenicLogic/Battle/UI/WindowManagement/WindowManagementFields.cpp
  static const Json::Fields<RequireLevelWindow>& JsonFields();

 protected:
  void Subscribe() override {}
  void UnSubscribe() override {}

 private:
  std::string localizationKey_;
  std::string levelTextPath_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement
