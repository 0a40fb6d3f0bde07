// The battle interface's input: it builds the battle HUD from its window template, gives the hero a
// `PlayerInput` over the on-screen stick and the keyboard (in that order), feeds the stick from the
// platform's steering axes each frame (keys, a game controller's stick, a drag off the interface), and
// follows the pause: while paused the HUD takes no pointer input and the stick is let go. With cheats on
// at start-up it builds the developer's cheat panel, drawn as a debug window over the HUD.
//
// Fields: "hud" (window template name), "joystick" (path of the stick in the HUD), "debugBattleInfoPrefab"
// (the cheat panel's settings under Windows/).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/TimeManagement/IPausable.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "DebugModule/CheatPanelServices.h"
#include "Engine/InputAxes.h"
#include "Engine/Rendering/DebugWindows.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Battle/UI/Joystick.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::Player {
class PlayerController;
}

namespace TW::RH::Project::Scripts::Debug {
class CheatPanel;
}

namespace TW::RH::ScenicLogic::Battle::UI {

class BattleUIController final : public Injection::InjectableSceneBehaviour,
                                 public CoreLogic::TimeManagement::IPausable {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.UI.BattleUIController";

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<BattleUIController>& JsonFields();

  BattleUIController();
  ~BattleUIController() override;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Gives `hero` his input and starts following the pause (told the current state at once).
  void Initialize(Player::PlayerController& hero);
  void PauseStateChanged(bool paused) override;

  [[nodiscard]] Engine::Ui::Element* Hud() const;
  [[nodiscard]] Joystick* GetJoystick() const;
  [[nodiscard]] Engine::Ui::Element* JoystickElement() const;
  [[nodiscard]] Engine::Ui::Canvas* GameHudRaycaster() const;
  // The developer panel; none unless cheats were on at start-up.
  [[nodiscard]] Project::Scripts::Debug::CheatPanel* CheatPanel() const { return cheatPanel_.get(); }

  void Update() override;
  void OnDestroy() override;

 protected:
  void OnAwake() override;

 private:
  std::string hud_ = "BattleHud";
  std::string joystickPath_ = "Joystick";
  std::string debugBattleInfoPrefab_;

  Engine::Ui::Element* hudRoot_ = nullptr;
  std::weak_ptr<const void> hudLife_;
  bool listening_ = false;
  bool cheats_ = false;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Ui::WidgetRegistry> widgets_;
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Engine::InputAxes> axes_;
  std::shared_ptr<CoreLogic::TimeManagement::PauseManager> pauseManager_;
  std::shared_ptr<Engine::Rendering::DebugWindows> debugWindows_;
  Project::Scripts::Debug::CheatPanelServices cheatServices_;
  std::unique_ptr<Project::Scripts::Debug::CheatPanel> cheatPanel_;
  Connection cheatWindow_;
};

// Shows or hides the on-screen stick on request (JoystickEventData), as the hero's entrance asks.
class JoystickEventListener final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.UI.JoystickEventListener";

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void SetActive(bool value);
  void OnJoystickEvent(const JoystickEventData& event) { SetActive(event.IsActive); }

  void OnDestroy() override;

 protected:
  void OnAwake() override;

 private:
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI
