// The equipment wheel, "EquipmentRouletteWindow", opened by its zone in the chapter world. It pauses the
// game and hosts the wheel (RoulettePanel) and the prize card over it (RouletteRewardOpenView). The back
// button closes it; hiding or destroying it mid-chain stops the wheel and frees input (the prize is
// already credited).
//
// Template fields ("window": {"fields": {...}}): "settings" (the spin's settings), "slots" (the wheel's
// slots in order: {"isUpgrade", "equipmentType"}), "wheel", "reward", "backButton" (paths in the view),
// "resources" (the item icon table).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/EquipmentRoulette/RoulettePanel.h"

namespace TW::RH::Engine {
class Resources;
}  // namespace TW::RH::Engine

namespace TW::RH::Engine {
class Log;
}  // namespace TW::RH::Engine

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}  // namespace TW::RH::CoreLogic::Container

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::EquipmentRoulette {

class EquipmentRouletteWindow final : public BattleWindowOf<Types::EquipmentRouletteWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.EquipmentRoulette.EquipmentRouletteWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<EquipmentRouletteWindow>& JsonFields();

  EquipmentRouletteWindow();
  ~EquipmentRouletteWindow() override;

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Update() override;

  // Exist once the window has been shown.
  [[nodiscard]] RoulettePanel* Panel() const { return panel_.get(); }
  [[nodiscard]] RouletteRewardOpenView* RewardView() const { return rewardView_.get(); }

 protected:
  void OnCreated() override;
  void PlaySound() override;
  void PrepareForShowing() override;
  void PrepareForHiding() override;
  void OnDestroy() override;

 private:
  void ShowReward(const std::shared_ptr<const CoreLogic::Rewards::RewardItems>& reward);

  RouletteSettings settings_;
  std::vector<RouletteSlotData> slots_;
  std::string wheel_ = "Panel";
  std::string reward_ = "Reward";
  std::string backButton_ = "Panel/backButton";
  std::string resources_ = "Settings/ItemIcons";

  RoulettePanel::Services services_;
  std::shared_ptr<Engine::Resources> content_;
  std::shared_ptr<Engine::Log> log_;

  std::unique_ptr<RoulettePanel> panel_;
  std::unique_ptr<RouletteRewardOpenView> rewardView_;
  TW::RH::Common::Reactive::Disposable back_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::EquipmentRoulette
