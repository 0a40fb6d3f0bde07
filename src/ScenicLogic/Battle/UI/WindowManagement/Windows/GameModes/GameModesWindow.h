// The game-modes board's window: the list of the side modes is authored in its template; the window
// pauses the game and its close button hides it.
//
// Template fields: "closeButton" (the path of the close button).
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::GameModes {

class GameModesWindow final : public BattleWindowOf<Types::GameModesWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.GameModes.GameModesWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<GameModesWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }

 protected:
  void OnCreated() override;

 private:
  std::string closeButton_ = "Panel/closeButton";
  TW::RH::Common::Reactive::Disposable close_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::GameModes
