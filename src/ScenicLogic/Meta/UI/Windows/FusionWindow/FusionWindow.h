// The fusion window: merges three equal items into the one the fusion table names for them. It pauses the
// game, hosts the FusionController and hands it the item atlas; every showing raises
// Meta_InventoryFusionEvent, on which the controller fills its grid. The decline button closes it.
//
// Template fields ("window": {"fields": {...}}): "declineButton", "fusionController" (paths in the
// window's view), "resources" (the item icon table, "Settings/ItemIcons" by default).
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"

namespace TW::RH::Engine {
class Log;
class Resources;
namespace Ui {
class UiSystem;
}
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Meta::UI::Windows::FusionWindow {

class FusionController;

class FusionWindow final : public Battle::BattleWindowOf<Battle::Types::FusionWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Meta.UI.Windows.FusionWindow.FusionWindow";

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<FusionWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  [[nodiscard]] FusionController* Controller() const;

 protected:
  void OnCreated() override;
  void PrepareForShowing() override;
  void PrepareForHiding() override;

 private:
  std::string declineButton_ = "Panel/closeButton";
  std::string fusionController_ = "Panel";
  std::string resources_ = "Settings/ItemIcons";
  std::shared_ptr<Engine::Resources> content_;
  std::shared_ptr<Engine::Log> log_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  Engine::Ui::Subscription decline_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::FusionWindow
