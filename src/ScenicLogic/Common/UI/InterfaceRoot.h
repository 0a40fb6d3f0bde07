// Keeps an interface template as a root of its own while the component lives: pieces that are not
// windows of any scene, such as the system-message toast, which must outlast every scene load.
//
// A scene component. Field: "window" (the template's name under Windows/; its root names its layer).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine {
class Resources;
}
namespace TW::RH::Engine::Ui {
class Element;
class UiSystem;
class WidgetRegistry;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Common::UI {

class InterfaceRoot final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Common.UI.InterfaceRoot";

  // Keys: ScenicLogic/Common/CommonFields.cpp
  static const Json::Fields<InterfaceRoot>& JsonFields();

  // The root built from the template; none before Awake or when it could not be built.
  [[nodiscard]] Engine::Ui::Element* View() const { return view_; }

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override;

 private:
  void OnAwake() override;

  std::string window_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Resources> resources_;
  // A host that loads scenes beyond the game's own gives the widgets of their windows.
  std::shared_ptr<Engine::Ui::WidgetRegistry> widgets_;
  Engine::Ui::Element* view_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic::Common::UI
