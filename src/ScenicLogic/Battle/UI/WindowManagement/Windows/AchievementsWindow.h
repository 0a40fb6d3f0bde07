// The achievements window: the permanent achievements at their current tiers, how far each is, and a
// claim for a reached tier, which pays it once and moves the row to the next tier. The rows are rebuilt
// from the counters each time the window shows. The game is paused while it is open.
//
// Template fields ("window": {"fields": {...}}): "achievementsViewController" (the path of the element
// with the AchievementsViewController) and "closeButton".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

class AchievementsViewController;

class AchievementsWindow final : public BattleWindowOf<Types::AchievementsWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.AchievementsWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<AchievementsWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  [[nodiscard]] AchievementsViewController* Controller() const;

 protected:
  void OnCreated() override;
  void OnDestroy() override;
  void PrepareForShowing() override;
  void FinalizeShowing() override;

 private:
  std::string achievementsViewController_ = "Panel/List";
  std::string closeButton_ = "Panel/closeButton";
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  bool subscribed_ = false;
  Engine::Ui::Subscription close_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
