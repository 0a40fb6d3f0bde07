// The settings window's credits button: from its start, a click shows the credits popup.
//   {"type": "CreatorsButton", "popUpWindow": "CreatorsPopup"}
// The element carries the Button; "popUpWindow" is a path from the root of the window's own tree.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/SettingsWindow/SettingsControls.h"

namespace TW::RH::ScenicLogic::Meta::Settings {

class CreatorsButton final : public Battle::UI::WindowManagement::Windows::SettingsWindow::SettingsControl {
 public:
  static constexpr const char* kTypeName = "CreatorsButton";
  CreatorsButton() = default;
  CreatorsButton(const CreatorsButton&) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<CreatorsButton>(*this);
  }
  // Keys: ScenicLogic/Meta/Settings/SettingsFields.cpp
  static const Json::Fields<CreatorsButton>& JsonFields();

 protected:
  void Start() override;

 private:
  std::string popUpWindow_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Settings
