// The exit button of the pause screen with its confirmation panel: the exit button brings the panel in,
// its cancel and close buttons send it away, and its OK button sends it away and raises BattleExitEvent.
// While it is up, the back key sends it away before anything under it.
// The panel fades on real time (the game is paused behind it).
//
// Widget fields (paths below the widget's element): "exitButton", "panel" (an element with a CanvasGroup),
// "panelCancelButton", "panelOkButton", "panelCloseButton"; "fade" ({"duration", "startScale"}).
#pragma once

#include <memory>
#include <string>

#include "Common/Events/EventManager.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Common/Animation/WindowFadeAnimation.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::ScenicLogic::Battle::UI {

class PauseButtonsUIController final : public Engine::Ui::WidgetOf<PauseButtonsUIController>,
                                       public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "PauseButtonsUIController";

  PauseButtonsUIController() = default;
  PauseButtonsUIController(const PauseButtonsUIController&) = default;
  PauseButtonsUIController& operator=(const PauseButtonsUIController&) = delete;

  void EnablePanel();
  void DisablePanel();
  void Exit();

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<PauseButtonsUIController>& JsonFields();
  void Read(const nlohmann::json& fields) override;
  // The first tick takes the services, hides the panel and wires the buttons.
  void Tick(float seconds) override;

 private:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  [[nodiscard]] Engine::Ui::Element* Panel() const;
  void Wire(const std::string& path, Engine::Ui::Subscription& subscription,
            void (PauseButtonsUIController::*action)());

  std::string exitButton_ = "exitButton";
  std::string panel_ = "ExitPanel";
  std::string panelCancelButton_ = "ExitPanel/cancelButton";
  std::string panelOkButton_ = "ExitPanel/okButton";
  std::string panelCloseButton_ = "ExitPanel/closeButton";
  ScenicLogic::Common::Animation::WindowFadeAnimation fadeAnimation_;
  Engine::Ui::Fresh<bool> wired_ = false;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<std::weak_ptr<const void>> life_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> exit_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> cancel_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> ok_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> close_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> back_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI
