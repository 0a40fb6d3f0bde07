// One day of a login track on its window: the day's caption and prizes, and exactly one mark of its
// state (taken, the claim button, waiting with a countdown, later), over the background of a claimable
// day or of any other. Each fill replaces the claim button's handling, so one tap makes one claim
// however often the day was refreshed.
//
// Template fields of both: "dayNumberKey" (the caption's key, {0} the day number), "rewardsPanel" (path of
// the StageRewardPanel), "getButton", "takenObj", "dayNumberText", "background" (paths), "availableSprite",
// "notAvailableSprite". The start day also has "takenText", "takenLater" and "timer" (the TimerText's path).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Rewards {
class RewardItems;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::UI::Windows::DailyRewardsWindow {

using DayClicked = std::function<void(int32_t)>;
using DayRewards = std::shared_ptr<const CoreLogic::Rewards::RewardItems>;

// The reward pop-up with what a claim has paid (it only shows; the rules have credited it).
void ShowPaid(CoreLogic::Events::EventManager* bus,
              std::shared_ptr<const CoreLogic::Rewards::RewardItems> items);

// What the two tracks' days share.
class DailyRewardsDay : public Engine::Ui::Widget {
 public:
  DailyRewardsDay() = default;
  // A copy keeps the authored fields; it is injected anew.
  DailyRewardsDay(const DailyRewardsDay&) = default;
  DailyRewardsDay& operator=(const DailyRewardsDay&) = delete;
  ~DailyRewardsDay() override;

  // Keys: ScenicLogic/Meta/UI/Windows/WindowsFields.cpp
  static const Json::Fields<DailyRewardsDay>& JsonFields();
  // Keeps the localisation and the claim callback; the prize list reads `atlas`.
  void Inject(std::shared_ptr<Localization::LocalizationManager> localization, DayClicked onGetClicked,
              std::shared_ptr<GameResources::AtlasSpritesResource> atlas);
  // Calls the claim callback with the day number.
  void OnButtonClicked();

  [[nodiscard]] int32_t DayNumber() const { return dayNumber_; }

 protected:
  // The prizes, the caption, the taken mark, the claim button and the background.
  void Fill(const DayRewards& rewards, int32_t dayNumber, bool taken, bool claimable);
  [[nodiscard]] Engine::Ui::Element* At(const std::string& path) const;
  void SetActive(const std::string& path, bool active) const;

 private:
  std::string dayNumberKey_ = "Window_daily_rewards_day";
  std::string rewardsPanel_ = "rewards";
  std::string getButton_ = "getButton";
  std::string takenObj_ = "taken";
  std::string dayNumberText_ = "day";
  std::string availableSprite_;
  std::string notAvailableSprite_;
  std::string background_;

  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<DayClicked> onGetClicked_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
  Engine::Ui::Fresh<int32_t> dayNumber_ = 0;
};

class DailyRewardsStartDay final : public DailyRewardsDay {
 public:
  static constexpr const char* kTypeName = "DailyRewardsStartDay";

  DailyRewardsStartDay() = default;
  DailyRewardsStartDay(const DailyRewardsStartDay&) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<DailyRewardsStartDay>(*this);
  }
  // Keys: ScenicLogic/Meta/UI/Windows/WindowsFields.cpp
  static const Json::Fields<DailyRewardsStartDay>& JsonFields();

  // `leftMs`: the time to the next claimable day, counted down while the day waits.
  void Init(const DayRewards& rewards, int32_t dayNumber, bool taken, bool claimable, bool waiting,
            int64_t leftMs);

 private:
  std::string takenText_ = "taken/text";
  std::string takenLater_ = "later";
  std::string timer_ = "timer";
};

class DailyRewardsRegularDay final : public DailyRewardsDay {
 public:
  static constexpr const char* kTypeName = "DailyRewardsRegularDay";

  DailyRewardsRegularDay() = default;
  DailyRewardsRegularDay(const DailyRewardsRegularDay& other) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<DailyRewardsRegularDay>(*this);
  }

  void Init(const DayRewards& rewards, int32_t dayNumber, bool taken, bool claimable);
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::DailyRewardsWindow
