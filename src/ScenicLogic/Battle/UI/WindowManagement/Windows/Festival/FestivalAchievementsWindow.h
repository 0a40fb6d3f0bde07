// The festival window: the festival's challenges (while the festival runs) and its exchanger, where
// festival currency buys the offers within their limits and fills the milestone bar, whose chests open
// at fixed totals. The header shows the currency and the time left of the festival and of the
// exchanger. The end of the exchanger period closes it. The game is paused while it is open.
//
// Template fields, besides those of AchievementExchangerWindow: "achievementsViewController" (the
// element with the AchievementsViewController of the challenges), "rewardViewController" (the
// exchanger tab: "Offers" scroll and "Milestones" bar, FestivalRewardViews.h), "currencyView" (the
// header), "iconTable" (content path of the icon table) and "currencyIcon" (its id of the festival
// currency).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/EventWindows/AchievementExchangerWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Festival/FestivalRewardViews.h"

namespace TW::RH::CoreLogic::Festivals {
struct FestivalExchangedEvent;
struct FestivalMilestoneRewardGotEvent;
struct FinishFestivalEvent;
}  // namespace TW::RH::CoreLogic::Festivals

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

class AchievementsViewController;

class FestivalAchievementsWindow final
    : public AchievementExchangerWindow<Types::FestivalAchievementsWindowData> {
 public:
  using Base = AchievementExchangerWindow<Types::FestivalAchievementsWindowData>;
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.FestivalAchievementsWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<FestivalAchievementsWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  [[nodiscard]] AchievementsViewController* Challenges() const;
  [[nodiscard]] FestivalRewardViewController* Rewards() const { return rewards_.get(); }
  [[nodiscard]] FestivalCurrencyView* Header() const { return header_.get(); }

  void OnFestivalExchanged(const CoreLogic::Festivals::FestivalExchangedEvent& e);
  void OnMilestoneRewardGot(const CoreLogic::Festivals::FestivalMilestoneRewardGotEvent&);
  void OnFinish(const CoreLogic::Festivals::FinishFestivalEvent&) { HideRequest(); }

  void Update() override;

 protected:
  void OnCreated() override;
  void OnDestroy() override;
  void PrepareForShowing() override;
  void FinalizeShowing() override;
  void PrepareForHiding() override;
  void Subscribe() override;
  void Unsubscribe() override;
  [[nodiscard]] bool IsChallengesActive() const override;
  [[nodiscard]] bool IsChallengesWindowActive() const override;
  [[nodiscard]] bool IsExchangerWindowActive() const override { return !IsRewardShown(); }

 private:
  std::string achievementsViewController_ = "Panel/Challenges/List";
  std::string rewardViewController_ = "Panel/Exchanger";
  std::string currencyView_ = "Panel/Header";
  std::string iconTable_ = "Settings/ItemIcons";
  std::string currencyIcon_ = "Festival_currency";

  bool challengesSubscribed_ = false;
  bool busSubscribed_ = false;
  FestivalViewServices services_;
  std::unique_ptr<FestivalRewardViewController> rewards_;
  std::unique_ptr<FestivalCurrencyView> header_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
