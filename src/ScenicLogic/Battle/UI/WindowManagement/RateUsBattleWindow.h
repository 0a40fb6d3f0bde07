// The rating prompt: one to five stars, then a rate button; five stars hand the player to the store's
// in-app review, fewer open the problem form. The player may also answer later or, once "later" has
// been answered more than twice, never. Each answer is recorded by RateUsManager and raised as
// RateUsEvent. It pauses the game while shown and fades in and out on real time.
//
// Template fields ("window": {"fields": {...}}): the paths of "laterButton", "neverButton", "openButton",
// "rateUsStars" (the element with the SelectingGroup of the five stars), "problemFeedbackWindow" (the
// element with the RateUsProblemFeedbackWindow) and "body" (the element that scales in), and
// "animationSettings" ({"duration", "startScale"}). The view's root carries a CanvasGroup.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Common/Animation/WindowFadeAnimation.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::RateUs {
class RateUsManager;
}
namespace TW::RH::Engine::Tween {
class TweenManager;
}
namespace TW::RH::Engine::Ui {
class Button;
}
namespace TW::RH::ScenicLogic::UI {
class SelectingGroup;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {

class RateUsProblemFeedbackWindow;

class RateUsBattleWindow final : public BattleWindowOf<Types::RateUsBattleWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.RateUsBattleWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/WindowManagementFields.cpp
  static const Json::Fields<RateUsBattleWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  // The base services, then the rating rules and the bus.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // The stars picked (the group's selected index + 1; 0 while none is picked).
  [[nodiscard]] int32_t SelectedStars() const;

  // Later: recorded, the prompt hides, RateUsEvent -1.
  void OnClickLater();
  // Never: recorded, the prompt hides, RateUsEvent -2.
  void OnClickClose();
  // Rate: five stars start the store review (the prompt hides when it ends), fewer open the problem
  // form; RateUsEvent carries the stars.
  void OnClickOpen();
  // Asks the prompt to hide.
  void OnViewClosed();

 protected:
  void OnCreated() override;
  void PrepareForShowing() override;
  void ProcessShow() override;
  void ProcessHide() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] Engine::Ui::Button* ButtonAt(const std::string& path) const;
  [[nodiscard]] Engine::Ui::Element* ElementAt(const std::string& path) const;
  [[nodiscard]] ScenicLogic::UI::SelectingGroup* Stars() const;
  [[nodiscard]] RateUsProblemFeedbackWindow* FeedbackWindow() const;
  void Raise(int32_t result) const;

  std::string laterButton_ = "Panel/laterButton";
  std::string neverButton_ = "Panel/neverButton";
  std::string openButton_ = "Panel/openButton";
  std::string rateUsStars_ = "Panel/Stars";
  std::string problemFeedbackWindow_ = "Feedback";
  std::string body_ = "Panel";
  ScenicLogic::Common::Animation::WindowFadeAnimation animationSettings_;

  std::shared_ptr<CoreLogic::RateUs::RateUsManager> rateUsManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  Engine::Ui::Subscription later_;
  Engine::Ui::Subscription never_;
  Engine::Ui::Subscription open_;
  Engine::Ui::Subscription starPicked_;
  // An answer has been given in this showing: later clicks are ignored.
  bool answered_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement
