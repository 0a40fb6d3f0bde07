// Keeps an interface template as a root of its own while the component lives: pieces that are not
// windows of any scene, such as the system-message toast, which must outlast every scene load.
//
// A scene component. Field: "window" (the template's name under Windows/; its root names its layer).
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Component.h"

namespace TW::RH::Engine::Ui {
class Element;
}

namespace TW::RH::ScenicLogic::Common::UI {

class InterfaceRoot final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Common.UI.InterfaceRoot";

  // Keys: ScenicLogic/Common/CommonFields.cpp
  static const Json::Fields<InterfaceRoot>& JsonFields();

  // The root built from the template; none before Awake or when it could not be built.
  [[nodiscard]] Engine::Ui::Element* View() const { return view_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  std::string window_;
  Engine::Ui::Element* view_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic::Common::UI
