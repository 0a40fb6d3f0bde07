// Opens the level-up ability choice whenever the hero has a level-up choice left: after a level gained
// and again after each choice, as long as the rules still count one. The rules keep the count, so levels
// gained while the window is up (or several at once) each get their own choice once it closes. A window
// shown for a request and hidden by another window's showing in the same frame is asked for again.
// Lives on the object of the BattleWindowManagementController whose windows it watches.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Signal.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

class LevelUpWindowTrigger final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.LevelUpWindowTrigger";

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  // Asks for the window once no level-up window is up or on its way.
  void Update() override;
  void OnDestroy() override;

  // A request is on its way to the window manager and the window has not shown yet.
  [[nodiscard]] bool IsRequestPending() const { return requestPending_; }
  // A choice is shown, asked for, or still to be looked at: windows that must come after the hero's
  // choices (the results) wait while this holds.
  [[nodiscard]] bool IsChoiceUnderway() const { return checkPending_ || requestPending_ || IsWindowShown(); }

 private:
  [[nodiscard]] bool IsWindowShown() const;
  void OnWindowHidden(const BattleHiddenActiveWindowEvent& event);

  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  Connection levelUp_;
  Connection choiceMade_;
  // Whether to look at the rules' count of choices left at the next free frame.
  bool checkPending_ = false;
  bool requestPending_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
