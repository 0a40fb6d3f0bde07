/*
 * Runs a confirmation panel whose state is the active flag of an element looked up by path on each
 * use. The first Tick collects the services, hides the panel and subscribes the four buttons;
 * after that, control comes from clicks and the back key. Both ways of leaving go through
 * DisablePanel, which fades the panel out when it can and deactivates it at once when it can't.
 */
#include "ScenicLogic/Battle/UI/PauseButtonsUIController.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::UI {

void PauseButtonsUIController::Read(const nlohmann::json& fields) {
  using Json::ValueOr;
  // A missing or non-object "fade" leaves the animation as it is; inside it, the present value is
  // passed as the default for each key.
  if (const auto fade = fields.find("fade"); fade != fields.end() && fade->is_object()) {
    fadeAnimation_.animationDuration = ValueOr(*fade, "duration", fadeAnimation_.animationDuration);
    fadeAnimation_.startScale = ValueOr(*fade, "startScale", fadeAnimation_.startScale);
  }
}

void PauseButtonsUIController::Tick(float /*seconds*/) {
  if (wired_) return;
  wired_ = true;
  // Taken before any button is wired, because DisablePanel hands this token to its fade callback.
  life_ = Owner().LifeToken();
  Injection::ScenicInjector::Inject(*this);
  if (Engine::Ui::Element* panel = Panel()) panel->SetActive(false);
  Wire(exitButton_, exit_, &PauseButtonsUIController::EnablePanel);
  Wire(panelCancelButton_, cancel_, &PauseButtonsUIController::DisablePanel);
  Wire(panelOkButton_, ok_, &PauseButtonsUIController::Exit);
  Wire(panelCloseButton_, close_, &PauseButtonsUIController::DisablePanel);
}

void PauseButtonsUIController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  // The confirmation sits over the pause window: while it is up, the back key sends it away first.
  if (const auto ui = provider.GetService<Engine::Ui::UiSystem>())
    back_ = ui->Events().TakeBack([this] { return Panel(); },
                                  [this] {
                                    DisablePanel();
                                    return true;
                                  });
}

Engine::Ui::Element* PauseButtonsUIController::Panel() const {
  return Owner().Find(panel_);
}

void PauseButtonsUIController::Wire(const std::string& path, Engine::Ui::Subscription& subscription,
                                    void (PauseButtonsUIController::*action)()) {
  Engine::Ui::Element* element = Owner().Find(path);
  auto* button = element ? element->Get<Engine::Ui::Button>() : nullptr;
  if (button != nullptr) subscription = button->OnClick().Subscribe([this, action] { (this->*action)(); });
}

void PauseButtonsUIController::EnablePanel() {
  Engine::Ui::Element* panel = Panel();
  if (panel == nullptr) return;
  // Activated first, so a panel without a CanvasGroup, or one opened without tweens, still
  // appears, just with no fade.
  panel->SetActive(true);
  auto* group = panel->Get<Engine::Ui::CanvasGroup>();
  if (tweens_ && group != nullptr) fadeAnimation_.ProcessShow(*tweens_, *group, *panel);
}

void PauseButtonsUIController::DisablePanel() {
  Engine::Ui::Element* panel = Panel();
  if (panel == nullptr) return;
  auto* group = panel->Get<Engine::Ui::CanvasGroup>();
  if (!tweens_ || group == nullptr) {
    panel->SetActive(false);
    return;
  }
  fadeAnimation_.ProcessHide(*tweens_, *group, *panel, [this, life = std::weak_ptr<const void>(life_)] {
    // The fade may end after the widget's element is gone, so the token is tested before Panel()
    // goes through Owner().
    if (life.expired()) return;
    if (Engine::Ui::Element* hidden = Panel()) hidden->SetActive(false);
  });
}

void PauseButtonsUIController::Exit() {
  DisablePanel();
  // Raised without waiting for the fade that DisablePanel may have just started.
  if (eventManager_) eventManager_->PushEvent<BattleExitEvent>();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI
