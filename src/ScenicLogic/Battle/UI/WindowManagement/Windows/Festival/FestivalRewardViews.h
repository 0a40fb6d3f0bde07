// The festival window's exchanger tab and header: the offers with their limits, the milestone bar with
// its chests, the festival currency and the two countdowns. Each view works over an element of the
// window's template; the paths below are relative to it.
//
// Offer ("Offer0" and its copies): "backgroundActive", "backgroundInactive", "availableCount" (Text),
// "getButton" (Button), "from/icon" (Image: the festival currency), "from/count", "to/icon" (Image: the
// reward), "to/count" (Texts).
// Milestone bar: "Bar" (Slider, 0 to 1 at the largest milestone), "Chests" (the bar's rectangle, holding
// "Chest0" and its copies), an AnimatedRewardItemsController on the bar's own element.
// Chest: "getButton" (Button), "required" (Text), "closed", "opened".
// Header: "currency" ("icon", "amount"), "endDate" and "exchangerEndDate" (Texts).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Signal.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AnimatedRewardItemsController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/EventWindows/EventExchangerViews.h"

namespace TW::RH::CoreLogic::Festivals {
class FestivalManager;
namespace Data {
struct FestivalRewardExchangeData;
}
}  // namespace TW::RH::CoreLogic::Festivals
namespace TW::RH::CoreLogic::TimeManagement {
class LocalClock;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

struct FestivalViewServices : EventWindowServices {
  std::shared_ptr<CoreLogic::Festivals::FestivalManager> festival;
  std::shared_ptr<const CoreLogic::TimeManagement::LocalClock> clock;
};

class FestivalRewardView {
 public:
  static constexpr const char* kAvailableCountKey = "FestivalRewardLimits";
  // What a press on a used-up exchange says.
  static constexpr std::string_view kUsedUpKey = "Window_festival_exchange_used_up";

  FestivalRewardView(Engine::Ui::Element& root, const FestivalViewServices& services,
                     const std::string& currencyIcon);

  [[nodiscard]] Engine::Ui::Element& Root() const { return root_; }
  void SetData(const CoreLogic::Festivals::Data::FestivalRewardExchangeData& offer);
  // The exchange: the rules refuse it when the limit is used up or the wallet cannot pay.
  void GetReward();
  void UpdateGetButtonInteractivity();
  // While bound, every change of the wallet redraws the button.
  void Bind();
  void Unbind() { currencyChanged_ = {}; }
  [[nodiscard]] const std::optional<ExchangeData>& Data() const { return exchangeData_; }

 private:
  // The key of why the exchange cannot be taken now; empty when it can.
  [[nodiscard]] std::string WhyNotNow() const;

  Engine::Ui::Element& root_;
  const FestivalViewServices& services_;
  std::optional<ExchangeData> exchangeData_;
  Engine::Ui::Subscription click_;
  Engine::Ui::Subscription clickDisabled_;
  Connection currencyChanged_;
};

class FestivalMilestoneRewardItem final : public IAnimatedRewardItem {
 public:
  FestivalMilestoneRewardItem(Engine::Ui::Element& root, const FestivalViewServices& services,
                              ChestPunch punch);

  [[nodiscard]] Engine::Ui::Element& Root() const { return root_; }
  [[nodiscard]] const std::string& MilestoneId() const { return milestoneRewardId_; }
  void SetData(const std::string& id, int32_t required);
  void UpdateMilestoneStatus();
  // Opens the chest when it is reached and not yet collected; the status redraws in every case.
  void GetReward();
  [[nodiscard]] std::optional<Engine::Tween::Tween> TryAnimate(Engine::Tween::TweenManager& tweens) override;
  void ResetView() override;

 private:
  void ShowChest(bool opened) const;

  Engine::Ui::Element& root_;
  const FestivalViewServices& services_;
  ChestPunch punch_;
  std::string milestoneRewardId_;
  Engine::Ui::Subscription click_;
};

class FestivalMilestoneProgressController {
 public:
  FestivalMilestoneProgressController(Engine::Ui::Element& root, const FestivalViewServices& services);

  // Places a chest per saved milestone along the bar, then draws the progress.
  void UpdateInfo();
  void UpdateMilestoneProgressView();
  // An exchange made while the window is shown adds its cost to the bar.
  void OnFestivalExchanged(int32_t amount);
  void RestartAnimation();
  void OnClose();
  [[nodiscard]] const std::vector<std::unique_ptr<FestivalMilestoneRewardItem>>& Chests() const {
    return chests_;
  }

 private:
  [[nodiscard]] AnimatedRewardItemsController* Animation() const;

  Engine::Ui::Element& root_;
  const FestivalViewServices& services_;
  std::vector<std::unique_ptr<FestivalMilestoneRewardItem>> chests_;
};

class FestivalRewardViewController {
 public:
  FestivalRewardViewController(Engine::Ui::Element& root, const FestivalViewServices& services,
                               const std::string& currencyIcon);

  void ResetScroll();
  // Offer view i shows offer i, in the definitions' order; more offers than views make copies of the first.
  void SetupRewardsData();
  void SetupMilestoneData() { milestones_.UpdateInfo(); }
  void Bind();
  void Unbind();
  void OnClose() { milestones_.OnClose(); }
  [[nodiscard]] const std::vector<std::unique_ptr<FestivalRewardView>>& RewardViews() const {
    return rewardViews_;
  }
  [[nodiscard]] FestivalMilestoneProgressController& Milestones() { return milestones_; }

 private:
  Engine::Ui::Element& root_;
  const FestivalViewServices& services_;
  std::string currencyIcon_;
  std::vector<std::unique_ptr<FestivalRewardView>> rewardViews_;
  FestivalMilestoneProgressController milestones_;
};

// The header: the festival currency and the time left of the festival and of the exchanger, redrawn at
// the next full minute of the local clock and then every minute of real time.
class FestivalCurrencyView {
 public:
  static constexpr const char* kTimeIsUpKey = "Festival_TimeIsUp";

  FestivalCurrencyView(Engine::Ui::Element& root, const FestivalViewServices& services,
                       const std::string& currencyIcon);

  void Bind() { currency_.Bind(); }
  void Unbind() { currency_.Unbind(); }
  void StartTickTimer();
  void StopTickTimer() { nextTickIn_.reset(); }
  [[nodiscard]] bool IsTicking() const { return nextTickIn_.has_value(); }
  // Advances the ticker by `seconds` of real time.
  void Tick(float seconds);
  void Draw();

 private:
  Engine::Ui::Element& root_;
  const FestivalViewServices& services_;
  EventCurrencyView currency_;
  std::optional<float> nextTickIn_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
