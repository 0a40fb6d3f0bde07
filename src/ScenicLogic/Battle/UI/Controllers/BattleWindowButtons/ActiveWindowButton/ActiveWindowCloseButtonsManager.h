// The back key's target: a last-in first-out stack of the marked close buttons (ActiveWindowCloseButton)
// in the order they became active. A button that goes inactive leaves the stack together with every
// button that became active after it. The back key presses the top button, as a tap would, when its
// element is active and its button interactable; otherwise it does nothing, also when usable buttons lie
// below. One per scene, made on first use.
//
// Activity is read once per frame (Update), so a button shown in one frame is reached from the next.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/ActiveWindowButton/ActiveWindowCloseButton.h"
#include "ScenicLogic/Injection/SceneSingletone.h"

namespace TW::RH::Engine::Ui {
class UiSystem;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::ActiveWindowButton {

class ActiveWindowCloseButtonsManager final
    : public Injection::SceneSingletone<ActiveWindowCloseButtonsManager> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.Controllers.BattleWindowButtons.ActiveWindowButton."
      "ActiveWindowCloseButtonsManager";

  // A marker to follow; it is pushed when it becomes active.
  void Track(ActiveWindowCloseButton& button);
  // Pushes `button` on the stack.
  void SetListener(ActiveWindowCloseButton& button);
  // Pops until `button` has been popped or the stack is empty.
  void UnsetListener(const ActiveWindowCloseButton& button);
  void OnClickBackButton();

  // The stack, bottom first.
  [[nodiscard]] std::vector<const ActiveWindowCloseButton*> Stack() const;

  void Update() override;

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  struct Tracked {
    ActiveWindowCloseButton* button = nullptr;
    std::weak_ptr<const void> life;
    bool active = false;
  };
  struct Entry {
    ActiveWindowCloseButton* button = nullptr;
    std::weak_ptr<const void> life;
  };

  void Follow();
  // Compares addresses only: `button` may be freed.
  void PopThrough(const ActiveWindowCloseButton* button);

  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::vector<Tracked> tracked_;
  std::vector<Entry> activeWindowCloseButtons_;
  Engine::Ui::Subscription back_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::ActiveWindowButton
