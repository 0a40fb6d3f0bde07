// The HUD's pause button: its clicks and the back key open the pause window over whatever window is
// open, unless the game is already paused. The button holds the pause itself from the press until the
// pause window has closed, so the game stops at once and a second press in between opens nothing.
//
// Fields: "button" (path of the button in the HUD that the BattleUIController on the same object built).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Events/EventManager.h"
#include "Common/Holds.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::UI::Pause {

class PauseButton final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.UI.Pause.PauseButton";

  // Keys: ScenicLogic/Battle/UI/Pause/PauseFields.cpp
  static const Json::Fields<PauseButton>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void OnDestroy() override;

  // Opens the pause window unless the game is paused.
  void SwitchPauseState();
  void OnWindowHidden(const BattleHiddenActiveWindowEvent& event);

 private:
  std::string buttonPath_ = "PauseButton";
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::TimeManagement::PauseManager> manager_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::optional<TW::RH::Common::Hold> hold_;
  Engine::Ui::Subscription click_;
  Engine::Ui::Subscription back_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Pause
