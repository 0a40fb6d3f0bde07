/*
 * Drives the problem form through SetShown, the switch that opening and closing share: it resets
 * the panels and either wires the buttons or drops their listeners. SendFeedback pushes the event
 * first, then either closes at once or swaps the form for the notice, whose button leads to the
 * same CloseFeedbackWindow. Closing hides the form before it runs the prompt's callback, and that
 * callback may destroy this object, so what follows it depends on a life token.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/RateUsProblemFeedbackWindow.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/InputField.h"
#include "ScenicLogic/Battle/UI/WindowManagement/WindowManagementEvents.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {

using ScenicLogic::Common::UI::WidgetAt;

Engine::Ui::InputField* RateUsProblemFeedbackWindow::InputField() const {
  return WidgetAt<Engine::Ui::InputField>(Owner(), inputField_);
}

void RateUsProblemFeedbackWindow::OpenFeedbackWindow(int32_t stars) {
  SetShown(true);
  rate_ = stars;
}

void RateUsProblemFeedbackWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void RateUsProblemFeedbackWindow::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
}

// The event has to go out before any close, because SetShown(false) puts the rate back to 0. With
// 3 stars and no input field at the path, the event carries 3 and an empty text.
void RateUsProblemFeedbackWindow::SendFeedback() {
  const Engine::Ui::InputField* input = InputField();
  if (bus_) bus_->PushEvent(SendProblemFeedbackEvent{rate_, input ? input->Value() : std::string()});
  Engine::Ui::Element* notice = sentNotice_.empty() ? nullptr : Owner().Find(sentNotice_);
  // An empty path and a path that finds nothing both count as having no notice.
  if (notice == nullptr) {
    CloseFeedbackWindow();
    return;
  }
  // The player sees that it went before the prompt goes.
  send_ = Engine::Ui::Subscription{};
  close_ = Engine::Ui::Subscription{};
  if (Engine::Ui::Element* form = form_.empty() ? nullptr : Owner().Find(form_)) form->SetActive(false);
  notice->SetActive(true);
  sentShown_ = true;
  if (auto* ok = WidgetAt<Engine::Ui::Button>(Owner(), sentOkButton_))
    sentOk_ = ok->OnClick().Subscribe([this] { CloseFeedbackWindow(); });
}

void RateUsProblemFeedbackWindow::CloseFeedbackWindow() {
  SetShown(false);
  // The callback may end the prompt's life, and this form's with it.
  const std::weak_ptr<const void> life = Owner().LifeToken();
  // The callback runs from a local copy, so the function object outlives this form if the call
  // destroys it.
  if (const std::function<void()> close = closeRateUsWindowAction_) close();
  // Past this point members may be touched again, since the owner element still exists.
  if (life.expired()) return;
  if (Engine::Ui::InputField* input = InputField()) input->SetValue("");
}

void RateUsProblemFeedbackWindow::SetShown(bool shown) {
  open_ = shown;
  Owner().SetActive(shown);
  // Each switch, in either direction, starts from the unsent state, so a form reopened after a
  // sent one shows its fields and not the old notice.
  sentShown_ = false;
  sentOk_ = Engine::Ui::Subscription{};
  if (Engine::Ui::Element* notice = sentNotice_.empty() ? nullptr : Owner().Find(sentNotice_))
    notice->SetActive(false);
  if (Engine::Ui::Element* form = form_.empty() ? nullptr : Owner().Find(form_)) form->SetActive(true);
  if (!shown) {
    send_ = Engine::Ui::Subscription{};
    close_ = Engine::Ui::Subscription{};
    rate_ = 0;
    return;
  }
  if (auto* send = WidgetAt<Engine::Ui::Button>(Owner(), sendFeedbackButton_))
    send_ = send->OnClick().Subscribe([this] { SendFeedback(); });
  if (auto* close = WidgetAt<Engine::Ui::Button>(Owner(), closeButton_))
    close_ = close->OnClick().Subscribe([this] { CloseFeedbackWindow(); });
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement
