// The update prompt: an overlay over everything, hidden until the game learns that a newer version is
// required (GameNeedsToBeUpdatedEvent), then shown for good with a button that opens the store page of
// the request's settings. Only an http or https address is opened; the prompt has no close button.
//
// A scene component. Fields: "window" (its interface template, a root with its own Canvas above every
// other one) and "openStoreButton" (the button's path in that template).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Settings/UpdateGameSettings.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine {
class ILinkOpener;
class Resources;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Ui {
class Canvas;
class Element;
class UiSystem;
}  // namespace TW::RH::Engine::Ui
namespace TW::RH::ScenicLogic {
struct GameNeedsToBeUpdatedEvent;
}

namespace TW::RH::ScenicLogic::UI::UpdateGame {

class UpdateGameWindow final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.UI.UpdateGame.UpdateGameWindow";

  // Keys: ScenicLogic/UI/UIFields.cpp
  static const Json::Fields<UpdateGameWindow>& JsonFields();

  // Keeps `settings` (the last request's) and switches the overlay on.
  void Show(std::shared_ptr<const TW::RH::Settings::UpdateGameSettings> settings);
  void Hide();
  // Opens the kept settings' store page when it is an http or https address; nothing otherwise.
  void OpenStoreLink();

  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] const std::shared_ptr<const TW::RH::Settings::UpdateGameSettings>& UpdateGameSettings()
      const {
    return settings_;
  }
  // The overlay's root; none when the template could not be built.
  [[nodiscard]] Engine::Ui::Element* View() const { return view_; }

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Builds the overlay from its template, wires the button and switches the canvas off.
  void OnAwake() override;
  void OnGameNeedsToBeUpdated(const GameNeedsToBeUpdatedEvent& request);

  std::string window_ = "UpdateGameWindow";
  std::string openStoreButton_ = "Panel/openStoreButton";
  std::shared_ptr<const TW::RH::Settings::UpdateGameSettings> settings_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Engine::ILinkOpener> linkOpener_;
  Engine::Ui::Element* view_ = nullptr;
  Engine::Ui::Canvas* canvasComponent_ = nullptr;
  Engine::Ui::Subscription open_;
};

}  // namespace TW::RH::ScenicLogic::UI::UpdateGame
