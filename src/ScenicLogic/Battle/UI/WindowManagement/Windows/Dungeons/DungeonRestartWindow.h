// The restart offer after a death in a dungeon: accepting shows a rewarded advert and answers whether it
// paid (a failed one also shows the connection message); refusing or closing answers no. The window
// answers exactly once: hidden by anything else before an answer, it answers no. It pauses the game.
//
// Template fields: "_acceptButton", "_rejectButton", "_closeButton" (paths under the view).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"

namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons {

class DungeonRestartWindow final : public BattleWindowOf<Types::DungeonRestartWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.Dungeons.DungeonRestartWindow";
  static constexpr std::string_view kPlacement = "VideoRewarded";
  static constexpr std::string_view kConnectionMessage = "Window_shop_system_connection";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<DungeonRestartWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

 protected:
  void OnCreated() override;
  void PrepareForShowing() override;
  void FinalizeHiding() override;
  void OnDestroy() override;

 private:
  void Accept();
  void Refuse();
  // Hands the answer to the run once and hides.
  void Answer(bool restart);

  std::string acceptButton_ = "Panel/acceptButton";
  std::string rejectButton_ = "Panel/rejectButton";
  std::string closeButton_ = "Panel/closeButton";

  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> ads_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::function<void(bool)> callback_;
  bool advertising_ = false;
  Engine::Ui::Subscription accept_;
  Engine::Ui::Subscription reject_;
  Engine::Ui::Subscription close_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons
