/*
 * Runs the life of one popup, from inactive through shown to destroyed. OnCreated leaves the
 * element inactive and wires the close button, ProcessShowAsync activates it and plays the
 * entrance, and ProcessHideAsync plays the exit and then destroys the element. Both animations
 * need the tween manager, a CanvasGroup, the body element and a scheduler; if one is missing, the
 * state still changes, only without animation.
 */
#include "ScenicLogic/UI/Windows/LowStorageSpaceNotificationWindow.h"

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::UI::Windows {

using ScenicLogic::Common::UI::ElementAt;

LowStorageSpaceNotificationWindow::~LowStorageSpaceNotificationWindow() {
  // Stops the animation so that it does not go on working on a notice that is gone.
  animationSettings_.Stop();
}

void LowStorageSpaceNotificationWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  PopUpWindow::InjectServices(provider);
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void LowStorageSpaceNotificationWindow::OnCreated() {
  Owner().SetActive(false);
  if (auto* close = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Button>(Owner(), closeButton_))
    close_ = close->OnClick().Subscribe([this] { OnCloseButtonClicked(); });
}

Engine::Tasks::Task<> LowStorageSpaceNotificationWindow::ProcessShowAsync() {
  Owner().SetActive(true);
  auto* group = Owner().Get<Engine::Ui::CanvasGroup>();
  Engine::Ui::Element* body = ElementAt(Owner(), body_);
  Engine::Tasks::TaskScheduler* scheduler = Scheduler();
  if (!tweens_ || !group || !body || !scheduler) co_return;
  animationSettings_.ProcessShow(*tweens_, *group, *body);
  // Waits for the configured duration on real time rather than for a signal from the tween, unlike
  // the exit below.
  co_await scheduler->Delay(animationSettings_.animationDuration, Engine::Tasks::TimeKind::Real, Lifetime());
}

Engine::Tasks::Task<> LowStorageSpaceNotificationWindow::ProcessHideAsync() {
  auto* group = Owner().Get<Engine::Ui::CanvasGroup>();
  Engine::Ui::Element* body = ElementAt(Owner(), body_);
  Engine::Tasks::TaskScheduler* scheduler = Scheduler();
  if (tweens_ && group && body && scheduler) {
    // The flag is shared by the tween's callback and the wait condition, so it lives as long as
    // either of them holds it.
    auto hidden = std::make_shared<bool>(false);
    animationSettings_.ProcessHide(*tweens_, *group, *body, [hidden] { *hidden = true; });
    co_await scheduler->WaitUntil([hidden] { return *hidden; }, Lifetime());
  }
  Owner().SetActive(false);
  close_ = Engine::Ui::Subscription{};
  // Freed at the end of the frame, with the rest of the notice.
  Owner().Destroy();
}

void LowStorageSpaceNotificationWindow::Read(const nlohmann::json& fields) {
  PopUpWindow::Read(fields);
  // Keys left out keep their present values: {"duration": 0.3} changes the duration and leaves
  // startScale alone.
  if (const auto it = fields.find("animationSettings"); it != fields.end() && it->is_object()) {
    animationSettings_.animationDuration =
        Json::ValueOr(*it, "duration", animationSettings_.animationDuration);
    animationSettings_.startScale = Json::ValueOr(*it, "startScale", animationSettings_.startScale);
  }
}

}  // namespace TW::RH::ScenicLogic::UI::Windows
