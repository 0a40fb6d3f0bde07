// The base of a HUD offer widget: a part of the battle interface that is shown and hidden as a whole.
// Put a subclass on a scene object; "mainCanvasGroup" is the interface path of the element it shows.
#pragma once

#include <memory>
#include <string>

#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine::Ui {
class Element;
class UiSystem;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::UI::HUD::Advertising {

class AdvertisingController : public Injection::InjectableSceneBehaviour {
 public:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Activates the offer's element.
  virtual void Show();
  // Deactivates it.
  virtual void Hide();
  [[nodiscard]] bool IsShowed() const { return isShowed_; }

  std::string mainCanvasGroup;

 protected:
  AdvertisingController() = default;

  // The element at `path` of the interface, or none (no interface, or no such element now).
  [[nodiscard]] Engine::Ui::Element* Find(const std::string& path) const;
  [[nodiscard]] Engine::Ui::Element* MainCanvasGroup() const { return Find(mainCanvasGroup); }

  std::shared_ptr<CoreLogic::Events::EventManager> EventManager;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;

 private:
  bool isShowed_ = false;
};

}  // namespace TW::RH::ScenicLogic::UI::HUD::Advertising
