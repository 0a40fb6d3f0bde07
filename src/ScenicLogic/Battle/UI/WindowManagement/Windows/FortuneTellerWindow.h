// The fortune teller's window: the free wheel (starting or boss) and the special wheel side by side in
// a sliding container. It finds the fortune teller's requests of the current stage itself, shows the
// free wheel first and, on a boss visit with special spins left today, slides on to the special wheel;
// when the last wheel is done it shows the wins, tells the rules the visit is over and closes.
//
// It opens as the other characters' windows do (see OfferingWindowAnimation).
//
// Template fields ("window": {"fields": {...}}): "settings" (the spin's FortuneTellerSettings),
// "animation" (the opening's settings), "panelsContainer", "defaultFortune", "adsFortune" (paths in the
// view), "wheelRadius" (where the sectors sit round the wheel's centre).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/FortuneTeller/FortuneTellerPanel.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/OfferingCharacterWindows.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

class FortuneTellerWindow final : public BattleWindowOf<Types::FortuneTellerWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.FortuneTellerWindow";
  static constexpr int32_t DefaultPanelIndex = 0;
  static constexpr int32_t AdsPanelIndex = 1;
  static constexpr double SlideSeconds = 0.3;

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<FortuneTellerWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Update() override;

  // Both exist once the window has been shown.
  [[nodiscard]] FortuneTeller::FortuneTellerPanel* DefaultPanel() const { return defaultPanel_.get(); }
  [[nodiscard]] FortuneTeller::FortuneTellerPanel* AdsPanel() const { return adsPanel_.get(); }
  [[nodiscard]] const FortuneTeller::FortuneTellerSettings& Settings() const { return settings_; }
  [[nodiscard]] OfferingCharacters::NpcWindowAnimationController* AnimationController() const {
    return animation_.Controller();
  }

 protected:
  void OnCreated() override;
  void PlaySound() override;
  void PrepareForShowing() override;
  void ProcessShow() override;
  void OnDestroy() override;

 private:
  void FortuneFinished(const FortuneTeller::FortuneTellerPanel::Request& request);
  void SetActivePanel(int32_t index, bool force);
  [[nodiscard]] bool CanShowSpecialWheel() const;
  void CloseVisit();

  FortuneTeller::FortuneTellerSettings settings_;
  OfferingCharacters::NpcWindowAnimationController::Settings animationSettings_;
  OfferingWindowAnimation animation_;
  std::string panelsContainer_ = "Panel/Panels";
  std::string defaultFortune_ = "Panel/Panels/Default";
  std::string adsFortune_ = "Panel/Panels/Ads";
  float wheelRadius_ = 120.0f;

  FortuneTeller::FortuneTellerPanel::Services services_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<CoreLogic::FortuneTeller::FortuneTellerManager> fortuneTellerManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> ads_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  std::unique_ptr<FortuneTeller::FortuneTellerPanel> defaultPanel_;
  std::unique_ptr<FortuneTeller::FortuneTellerPanel> adsPanel_;
  Engine::Tween::Tween tween_;
  bool closing_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
