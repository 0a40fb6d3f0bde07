// The problem form inside the rating prompt, on its own element, hidden until a rating below five stars
// opens it. The player may describe the problem and send it (SendProblemFeedbackEvent with the stars and
// the text, possibly empty) or close the form; either way the whole prompt then hides. A sent form first
// tells the player so: "form" gives way to "sentNotice" until its "sentOkButton" is pressed (without a
// notice the prompt hides at once).
//   {"type": "RateUsProblemFeedbackWindow", "inputField": "input", "sendFeedbackButton": "sendButton",
//    "closeButton": "closeButton", "form": "Panel", "sentNotice": "Sent", "sentOkButton": "Sent/okButton"}
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine::Ui {
class InputField;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {

class RateUsProblemFeedbackWindow final : public Engine::Ui::WidgetOf<RateUsProblemFeedbackWindow>,
                                          public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "RateUsProblemFeedbackWindow";

  RateUsProblemFeedbackWindow() = default;
  // A copy is closed, without a rate or a callback.
  RateUsProblemFeedbackWindow(const RateUsProblemFeedbackWindow&) = default;
  RateUsProblemFeedbackWindow& operator=(const RateUsProblemFeedbackWindow&) = delete;

  // What closing the form runs after it has hidden: the prompt's own hide.
  void Inject(std::function<void()> closeRateUsWindowAction) {
    closeRateUsWindowAction_ = std::move(closeRateUsWindowAction);
  }
  // Sets the rate to `stars` and shows the form.
  void OpenFeedbackWindow(int32_t stars);
  // Raises SendProblemFeedbackEvent with the rate and the input's text, then shows the sent notice, or
  // closes the form when it has none.
  void SendFeedback();
  // Hides the form (the rate goes back to 0), runs the close callback, then empties the input.
  void CloseFeedbackWindow();

  [[nodiscard]] int32_t Rate() const { return rate_; }
  [[nodiscard]] bool IsOpen() const { return open_; }
  // The form was sent and the notice says so.
  [[nodiscard]] bool IsSentNoticeShown() const { return sentShown_; }
  // The text entry at "inputField"; none when the path finds none.
  [[nodiscard]] Engine::Ui::InputField* InputField() const;

  // Keys: ScenicLogic/Battle/UI/WindowManagement/WindowManagementFields.cpp
  static const Json::Fields<RateUsProblemFeedbackWindow>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;

 private:
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  // Shown: the two buttons are wired. Hidden: every listener is gone and the rate is 0.
  void SetShown(bool shown);

  std::string inputField_ = "input";
  std::string sendFeedbackButton_ = "sendButton";
  std::string closeButton_ = "closeButton";
  std::string form_;
  std::string sentNotice_;
  std::string sentOkButton_;
  Engine::Ui::Fresh<int32_t> rate_ = 0;
  Engine::Ui::Fresh<bool> open_ = false;
  Engine::Ui::Fresh<bool> sentShown_ = false;
  std::function<void()> closeRateUsWindowAction_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> send_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> close_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> sentOk_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement
