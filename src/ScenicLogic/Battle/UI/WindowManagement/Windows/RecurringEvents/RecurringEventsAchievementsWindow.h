// The recurring events window: the running event's challenges and its exchanger, where the event's
// currency buys its offers within their limits; the header shows the event's title and the time to its
// end. Between events the tabs are hidden and the header counts down to the next event. The recurring
// events character opens it; the game is paused while it is open.
//
// Template fields, besides those of AchievementExchangerWindow: "achievementsViewController",
// "rewardViewController" (the exchanger tab: "Offers" scroll, RecurringEventsViews.h), "timer" (the
// header), "currencyView" (an element with "icon" and "amount"), "iconTable" (content path of the icon
// table, also read for the item frames), "currencyIcon" (its id of the recurring currency), and the slots'
// sprites "slotDisabledButtonSprite", "slotInactiveButtonSprite", "slotActiveButtonSprite" (of the buy
// button), "defaultRaritySprite", "defaultFrameSprite".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/EventWindows/AchievementExchangerWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/RecurringEvents/RecurringEventsViews.h"

namespace TW::RH::CoreLogic::RecurringInGameEvents {
struct StartRecurringInGameEvent;
struct CompleteRecurringInGameEvent;
}  // namespace TW::RH::CoreLogic::RecurringInGameEvents

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

class AchievementsViewController;

class RecurringEventsAchievementsWindow final
    : public AchievementExchangerWindow<Types::RecurringEventsAchievementsWindowData> {
 public:
  using Base = AchievementExchangerWindow<Types::RecurringEventsAchievementsWindowData>;
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.RecurringEventsAchievementsWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<RecurringEventsAchievementsWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  [[nodiscard]] AchievementsViewController* Challenges() const;
  [[nodiscard]] RecurringEventsExchanger* Exchanger() const { return exchanger_.get(); }
  [[nodiscard]] RecurringWindowAchievementTimer* Timer() const { return timerView_.get(); }

  // Fills both tabs and the header from the rules.
  void UpdateView();
  void StartTimer();
  void OnEventStart(const CoreLogic::RecurringInGameEvents::StartRecurringInGameEvent&);
  void OnEventComplete(const CoreLogic::RecurringInGameEvents::CompleteRecurringInGameEvent&);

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
  [[nodiscard]] bool IsChallengesWindowActive() const override {
    return !IsChallengesShown() && IsChallengesActive();
  }
  [[nodiscard]] bool IsExchangerWindowActive() const override {
    return !IsRewardShown() && IsChallengesActive();
  }

 private:
  std::string achievementsViewController_ = "Panel/Challenges/List";
  std::string rewardViewController_ = "Panel/Exchanger";
  std::string timer_ = "Panel/Header";
  std::string currencyView_ = "Panel/Header/currency";
  std::string iconTable_ = "Settings/ItemIcons";
  std::string currencyIcon_ = "RecurringEvent_currency";
  std::string disabledButtonSprite_;
  std::string inactiveSlotButtonSprite_;
  std::string activeSlotButtonSprite_;
  std::string defaultRaritySprite_;
  std::string defaultFrameSprite_;

  bool challengesSubscribed_ = false;
  bool busSubscribed_ = false;
  RecurringEventsViewServices services_;
  std::unique_ptr<RecurringEventsExchanger> exchanger_;
  std::unique_ptr<RecurringWindowAchievementTimer> timerView_;
  std::unique_ptr<EventCurrencyView> currency_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
