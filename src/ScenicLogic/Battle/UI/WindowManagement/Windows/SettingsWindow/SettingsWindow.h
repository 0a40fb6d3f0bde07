// The settings window: music, sound and haptics switches, the language and quality buttons, the
// player's identifier (tap to copy) and the version line. It pauses the game while open; its close
// button asks it to hide. Template fields: "closeButton" (path in the view).
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::SettingsWindow {

class SettingsWindow final : public BattleWindowOf<Types::SettingsWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.SettingsWindow.SettingsWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<SettingsWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }

 protected:
  void OnCreated() override;
  void OnDestroy() override;

 private:
  std::string closeButton_ = "Panel/closeButton";
  Engine::Ui::Subscription close_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::SettingsWindow
