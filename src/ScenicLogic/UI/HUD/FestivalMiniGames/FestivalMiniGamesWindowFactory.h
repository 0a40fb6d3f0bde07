// Makes the festival mini-games window under its container when one is asked for and removes it again:
// the pinata entrance's panel, the fight's countdown (a window is made for it when the Enter that
// started the fight removed the last one) and the fight's result.
//
// Fields: "template" (the window template), "_container" (the interface path of its parent),
// "resource" (the currency icon table).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Injection/SceneSingletone.h"
#include "ScenicLogic/UI/HUD/FestivalMiniGames/FestivalMiniGamesServices.h"
#include "ScenicLogic/UI/HUD/FestivalMiniGames/FestivalMiniGamesWindow.h"

namespace TW::RH::Engine {
class Resources;
}  // namespace TW::RH::Engine

namespace TW::RH::Engine::Ui {
class UiSystem;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}  // namespace TW::RH::CoreLogic::Container

namespace TW::RH::CoreLogic::BattleLogic::Events {
struct PlayerDeath;
}
namespace TW::RH::CoreLogic::Festivals {
struct CompleteFestivalPinataMiniGameEvent;
struct HideFestivalMiniGamesPanelEvent;
struct KillPinataFestivalMiniGameEvent;
struct ShowFestivalMiniGamesPanelEvent;
struct ShowTimerForPinataEvent;
}  // namespace TW::RH::CoreLogic::Festivals

namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames {

class FestivalMiniGamesWindowFactory final
    : public Injection::SceneSingletone<FestivalMiniGamesWindowFactory> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.UI.HUD.FestivalMiniGames.FestivalMiniGamesWindowFactory";

  // Keys: ScenicLogic/UI/UIFields.cpp
  static const Json::Fields<FestivalMiniGamesWindowFactory>& JsonFields();

  FestivalMiniGamesWindowFactory();
  ~FestivalMiniGamesWindowFactory() override;

  // The current window; none when none is up.
  [[nodiscard]] FestivalMiniGamesWindow* Window() const;
  // Makes the window when there is none; none when it cannot be built.
  FestivalMiniGamesWindow* Create();

  void ShowFestivalMiniGamesWindow(const CoreLogic::Festivals::ShowFestivalMiniGamesPanelEvent& e);
  void HideFestivalMiniGamesWindow(const CoreLogic::Festivals::HideFestivalMiniGamesPanelEvent& e);
  void CompleteFestivalPinataMiniGameEvent_Handle(
      const CoreLogic::Festivals::CompleteFestivalPinataMiniGameEvent& e);
  void ShowPinataMiniGameTimer(const CoreLogic::Festivals::ShowTimerForPinataEvent& e);
  void KillBoss(const CoreLogic::Festivals::KillPinataFestivalMiniGameEvent& e);
  void OnPlayerDeath(const CoreLogic::BattleLogic::Events::PlayerDeath& e);

  void Update() override;

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  std::string template_ = "FestivalMiniGamesWindow";
  std::string container_ = "BattleWindows";
  std::string resource_;
  FestivalMiniGamesServices services_;
  std::unique_ptr<FestivalMiniGamesWindow> window_;
  std::weak_ptr<const void> windowLife_;
  // A window removed from inside one of its own buttons goes at the next frame.
  std::unique_ptr<FestivalMiniGamesWindow> removed_;
  bool subscribed_ = false;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Resources> resources_;
};

}  // namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames
