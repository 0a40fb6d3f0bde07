// Shows and removes the require-level popup of the gates: BattleRequireLevelWindowEvent with Active true
// builds the popup from its template under the container when there is none (a second request reuses it),
// sets its level and shows it; Active false hides and destroys it (nothing when there is none).
//
// A scene component. Fields: "template" (the popup's window template, carrying a RequireLevelWindow) and
// "_container" (the interface path of its parent).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Component.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine::Ui {
class UiSystem;
}
namespace TW::RH::Engine {
class Resources;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine::Ui {
class Element;
}
namespace TW::RH::ScenicLogic::Battle {
struct BattleRequireLevelWindowEvent;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {

class RequireLevelWindow;

class RequireLevelWindowFactory final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.RequireLevelWindowFactory";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/WindowManagementFields.cpp
  static const Json::Fields<RequireLevelWindowFactory>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override;

  void BattleRequireLevelWindowEvent_Handle(const BattleRequireLevelWindowEvent& event);

  // The popup while it exists.
  [[nodiscard]] RequireLevelWindow* Popup() const;

 protected:
  void OnAwake() override;

 private:
  [[nodiscard]] Engine::Ui::Element* PopupElement() const;

  std::string template_ = "RequireLevelWindow";
  std::string container_ = "BattleHud";
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Resources> resources_;
  // The popup and its life token: the interface may drop it with its container.
  Engine::Ui::Element* popup_ = nullptr;
  std::weak_ptr<const void> popupLife_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement
