// The offer to bring the fallen hero back where he fell: a free resurrection from the player's stock, a
// rewarded advert or hard currency, under a countdown of real seconds. It pauses the game while shown.
// When it has faded out and the hero is still dead, it raises BattleCompletedEvent, and the battle scene
// raises him at the respawn point. The player's very first death offers nothing: the window closes at
// once and the same announcement follows. Its close button also offers an interstitial when additional
// adverts are on (the back key closes without one). A hard-currency revive short of gold opens the
// top-up strip over the window, and the countdown holds while the strip is open.
//
// Template fields ("window": {"fields": {...}}): the paths of "closeButton", "hardButton", "adsButton",
// "freeButton" (each button's parent is the holder shown or hidden with it), "hardBtnText", "adsBtnText",
// "freeNotificationText", "timerText", "body" (the element that scales in), "specialPack" (the top-up
// strip's element) and "fade". The view's root
// carries a CanvasGroup. The template keeps the window alive: it finishes hiding after its fade-out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Common/Animation/WindowFadeAnimation.h"
#include "ScenicLogic/Meta/ShopScreen/SpecialPackScrollView.h"

namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
class ResurrectionManager;
}  // namespace TW::RH::CoreLogic::BattleLogic
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::Engine::Tween {
class TweenManager;
}
namespace TW::RH::Engine::Ui {
class Button;
class Text;
}  // namespace TW::RH::Engine::Ui
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

class ReviveWindow final : public BattleWindowOf<Types::ReviveWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.ReviveWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<ReviveWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  [[nodiscard]] const Meta::ShopScreen::SpecialPackScrollView& SpecialPackScrollView() const {
    return specialPackScrollView_;
  }

 protected:
  void OnCreated() override;
  void PrepareForShowing() override;
  void ProcessShow() override;
  void PlaySound() override;
  void FinalizeHiding() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] Engine::Ui::Button* FindButton(const std::string& path) const;
  [[nodiscard]] Engine::Ui::Text* FindText(const std::string& path) const;
  void SetText(const std::string& path, std::string value) const;
  void ShowHolder(const std::string& buttonPath, bool shown) const;
  void UpdateLabels() const;
  void UpdateInterface(int32_t seconds) const;
  void OnTick();
  void Close();
  void ShowInterstitialRequest() const;
  // The back key while shown: closes the window when its close button could (taken either way).
  bool OnBack();
  void ProcessAdsButton();
  void ProcessHardButton();
  void ProcessFreeButton();
  void SystemMessage(std::string_view key) const;
  void AnnounceEndIfStillDead() const;

  std::string closeButton_ = "Panel/closeButton";
  std::string hardButton_ = "Panel/hard/button";
  std::string adsButton_ = "Panel/ads/button";
  std::string freeButton_ = "Panel/free/button";
  std::string hardBtnText_ = "Panel/hard/button/label";
  std::string adsBtnText_ = "Panel/ads/button/label";
  std::string freeNotificationText_ = "Panel/free/notification/count";
  std::string timerText_ = "Panel/timer";
  std::string body_ = "Panel";
  std::string specialPack_ = "SpecialPack";
  Meta::ShopScreen::SpecialPackScrollView specialPackScrollView_;
  ScenicLogic::Common::Animation::WindowFadeAnimation windowFadeAnimation_;

  std::shared_ptr<CoreLogic::BattleLogic::ResurrectionManager> resurrection_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle_;
  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> advertisementManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  Engine::Ui::Subscription close_;
  Engine::Ui::Subscription hard_;
  Engine::Ui::Subscription ads_;
  Engine::Ui::Subscription free_;
  Engine::Ui::Subscription back_;
  TW::RH::Common::Reactive::Disposable counter_;
  // The countdown of one showing: whole seconds offered, and seconds run.
  int32_t reviveTimer_ = 0;
  float timer_ = 0.0f;
  // This showing offers a revive (not the first death, which closes at once).
  bool offering_ = false;
  bool hiding_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
