// The recurring events window's exchanger and header: the running event's offers with their limits, and
// the event's title and countdown to its end, or between events a notice and the countdown to the next.
// Each view works over an element of the window's template; the paths below are relative to it.
//
// Offer slot ("Slot0" and its copies): "rarityBackground" and "frame" (Images), "icon" (Image: the
// reward), "rewardCount" (Text), "buyButton" (Button with an Image) holding "cost" (Text) and
// "currencyIcon" (Image), "previewButton" (Button), "availableCount" (Text).
// Header: "title", "completedTitle", "eventTimerTitle", "timerToEventTitle" (objects; the first a Text),
// "timer" and "timerToEvent" (Texts).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Signal.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/EventWindows/EventExchangerViews.h"

namespace TW::RH::CoreLogic::Items {
class ItemsManager;
}
namespace TW::RH::CoreLogic::RecurringInGameEvents {
class RecurringEventsManager;
namespace Data {
struct RecurringEventsExchangeData;
}
}  // namespace TW::RH::CoreLogic::RecurringInGameEvents

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

struct RecurringEventsViewServices : EventWindowServices {
  std::shared_ptr<CoreLogic::RecurringInGameEvents::RecurringEventsManager> recurringEvents;
  std::shared_ptr<CoreLogic::Items::ItemsManager> items;
};

// The authored sprites of the offer slots.
struct ExchangerSlotSprites {
  std::string disabledButtonSprite;
  std::string inactiveButtonSprite;
  std::string activeButtonSprite;
  std::string defaultRaritySprite;
  std::string defaultFrameSprite;
  std::string currencyIcon;
};

class RecurringEventsExchangerSlot {
 public:
  enum class ButtonState { Disabled = 0, Inactive = 1, Active = 2 };

  RecurringEventsExchangerSlot(Engine::Ui::Element& root, const RecurringEventsViewServices& services,
                               const ExchangerSlotSprites& sprites);

  [[nodiscard]] Engine::Ui::Element& Root() const { return root_; }
  // None hides the slot.
  void SetData(const CoreLogic::RecurringInGameEvents::Data::RecurringEventsExchangeData* offer);
  void UpdateGetButtonInteractivity();
  // The exchange: the rules refuse it when the limit is used up or the wallet cannot pay.
  void GetReward();
  // The item information pop-up of an inventory item reward.
  void ShowPreviewInfo();
  void Bind();
  void Unbind() { currencyChanged_ = {}; }
  [[nodiscard]] ButtonState State() const { return state_; }
  [[nodiscard]] const std::optional<ExchangeData>& Data() const { return exchangeData_; }

 private:
  void SetupFrameView(const std::string& itemKey);

  Engine::Ui::Element& root_;
  const RecurringEventsViewServices& services_;
  const ExchangerSlotSprites& sprites_;
  std::optional<ExchangeData> exchangeData_;
  ButtonState state_ = ButtonState::Disabled;
  Engine::Ui::Subscription buy_;
  Engine::Ui::Subscription preview_;
  Connection currencyChanged_;
};

class RecurringEventsExchanger {
 public:
  RecurringEventsExchanger(Engine::Ui::Element& root, const RecurringEventsViewServices& services,
                           ExchangerSlotSprites sprites);

  void ResetScroll();
  // The running event's offers, in the definitions' order; between events every slot is hidden, and
  // slots beyond a shorter list are hidden too.
  void SetupRewardsData();
  void Bind();
  void Unbind();
  [[nodiscard]] const std::vector<std::unique_ptr<RecurringEventsExchangerSlot>>& Slots() const {
    return slots_;
  }

 private:
  Engine::Ui::Element& root_;
  const RecurringEventsViewServices& services_;
  ExchangerSlotSprites sprites_;
  std::vector<std::unique_ptr<RecurringEventsExchangerSlot>> slots_;
};

// The header's title and countdown, redrawn every second of real time while a time is known.
class RecurringWindowAchievementTimer {
 public:
  RecurringWindowAchievementTimer(Engine::Ui::Element& root, Engine::Ui::Element* challengesButton,
                                  Engine::Ui::Element* rewardsButton,
                                  const RecurringEventsViewServices& services);

  void SetEventTimer();
  void SetTimerToEvent();
  void ClearTimerInfo();
  void StopTimer() { ticking_ = nullptr; }
  [[nodiscard]] bool IsTicking() const { return ticking_ != nullptr; }
  // Advances the ticker by `seconds` of real time.
  void Tick(float seconds);

 private:
  void StartTimer(const char* text);
  void Draw();
  void SetShown(const char* path, bool shown) const;
  void EmptyTimers() const;

  Engine::Ui::Element& root_;
  Engine::Ui::Element* challengesButton_;
  Engine::Ui::Element* rewardsButton_;
  const RecurringEventsViewServices& services_;
  const char* ticking_ = nullptr;
  float nextTickIn_ = 0.0f;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
