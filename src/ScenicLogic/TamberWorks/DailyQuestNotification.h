// The daily quests badge with its button: shows while a quest's experience or a bar reward waits, and is
// recomputed on each of the daily quests' five events. When attached, and on every press of its button,
// it tells the quests the game was opened; a press also opens the daily quests window, once that window
// is built (a stand-in opens nothing).
//   {"type": "DailyQuestNotification", "button": "..", ...the Notification fields}
// "button" is a path from the badge's parent ("" the parent itself; unset: no button); "openWindow" false
// leaves the opening to the button's owner (the hub's bar opens its cells' windows itself). A template
// attaches the badge before it puts the badge under its button: the press is then hooked on the next frame.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Common/Events/Receiver.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/TamberWorks/Notification.h"

namespace TW::RH::CoreLogic::DailyQuests {
class DailyQuestsManager;
}
namespace TW::RH::CoreLogic::DailyQuests::Events {
struct DailyQuestCompletedEvent;
struct DailyQuestReadyForCompleteEvent;
struct DailyQuestTakenEvent;
struct RewardForDailyQuestReadyForReceiveEvent;
struct RewardForDailyQuestReceivedEvent;
}  // namespace TW::RH::CoreLogic::DailyQuests::Events
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine {
class ComponentRegistry;
class Resources;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TamberWorks {

class DailyQuestNotification final : public Notification, public TW::RH::CoreLogic::Events::Receiver {
 public:
  static constexpr const char* kTypeName = "DailyQuestNotification";

  DailyQuestNotification() = default;
  // A copy takes its own services when attached.
  DailyQuestNotification(const DailyQuestNotification&) = default;
  ~DailyQuestNotification() override;
  [[nodiscard]] std::unique_ptr<TW::RH::Engine::Ui::Widget> Clone() const override {
    return std::make_unique<DailyQuestNotification>(*this);
  }

  // Keys: ScenicLogic/TamberWorks/TamberWorksFields.cpp
  static const TW::RH::Common::Json::Fields<DailyQuestNotification>& JsonFields();
  void OnAttached() override;
  // Services instead of the application root's (tests).
  void Use(std::shared_ptr<TW::RH::CoreLogic::DailyQuests::DailyQuestsManager> quests,
           std::shared_ptr<TW::RH::CoreLogic::Events::EventManager> bus,
           std::shared_ptr<TW::RH::Engine::Resources> resources,
           std::shared_ptr<TW::RH::Engine::ComponentRegistry> components);

  // A quest's experience or a bar reward waits.
  [[nodiscard]] bool ShowTest() const;
  void UpdateNotification();
  void OnClick();

  void OnQuestCompleted(const TW::RH::CoreLogic::DailyQuests::Events::DailyQuestCompletedEvent&) {
    UpdateNotification();
  }
  void OnQuestReady(const TW::RH::CoreLogic::DailyQuests::Events::DailyQuestReadyForCompleteEvent&) {
    UpdateNotification();
  }
  void OnQuestTaken(const TW::RH::CoreLogic::DailyQuests::Events::DailyQuestTakenEvent&) {
    UpdateNotification();
  }
  void OnRewardReady(const TW::RH::CoreLogic::DailyQuests::Events::RewardForDailyQuestReadyForReceiveEvent&) {
    UpdateNotification();
  }
  void OnRewardReceived(const TW::RH::CoreLogic::DailyQuests::Events::RewardForDailyQuestReceivedEvent&) {
    UpdateNotification();
  }

 protected:
  void InjectServices(TW::RH::CoreLogic::Container::IServiceProvider& provider) override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void Connect();
  // False while the badge is not yet under its parent.
  bool ConnectButton();
  TW::RH::Engine::Tasks::Task<> ConnectButtonNextFrameAsync(
      std::shared_ptr<TW::RH::Engine::Tasks::TaskScheduler> scheduler);

  std::optional<std::string> button_;
  bool openWindow_ = true;
  TW::RH::Engine::Ui::Fresh<bool> subscribed_ = false;
  TW::RH::Engine::Ui::Fresh<std::shared_ptr<TW::RH::CoreLogic::DailyQuests::DailyQuestsManager>> quests_;
  TW::RH::Engine::Ui::Fresh<std::shared_ptr<TW::RH::CoreLogic::Events::EventManager>> bus_;
  TW::RH::Engine::Ui::Fresh<std::shared_ptr<TW::RH::Engine::Resources>> resources_;
  TW::RH::Engine::Ui::Fresh<std::shared_ptr<TW::RH::Engine::ComponentRegistry>> components_;
  TW::RH::Engine::Ui::Fresh<std::shared_ptr<TW::RH::Engine::Tasks::TaskScheduler>> scheduler_;
  TW::RH::Engine::Ui::Fresh<TW::RH::Engine::Ui::Subscription> click_;
  TW::RH::Engine::Ui::Fresh<TW::RH::Engine::Tasks::CancellationSource> lifetime_;
};

}  // namespace TamberWorks
