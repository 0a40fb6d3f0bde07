// A quest giver of the chapter world: a zone on the "PlayerTrigger" layer where walking in hands in the
// giver's finished quest and takes the next one (a take quest whose items are held is handed in by
// itself a moment later). Its look follows the rules: ready to take, running, ready to pay, resting (the
// model hidden, a countdown on the panel) and, once its line is finished, gone.
//
// Taking a quest and handing one in play the giver's clips (its QuestSenderAnimationController, may be
// none), and the look follows at each clip's end; without clips it follows at once.
//
// A scene component. Fields: "id" (the "sender" of its quests), "localQuestUI", "senderModel" and
// "senderOutline" (objects), "_senderAnimationController".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"
#include "ScenicLogic/LocalQuests/Entities/LocalQuestUI.h"
#include "ScenicLogic/LocalQuests/Entities/QuestSenderAnimationController.h"

namespace TW::RH::CoreLogic::LocalQuests::Events {
struct ActivateSenderQuestsEvent;
struct DeactivateSenderQuestsEvent;
}  // namespace TW::RH::CoreLogic::LocalQuests::Events
namespace TW::RH::CoreLogic::LocalQuests::State {
class LocalQuestsManager;
}

namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::ScenicLogic::LocalQuests::Entities {

class LocalQuestSender final : public Battle::UI::Triggers::PlayerTrigger {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.LocalQuests.Entities.LocalQuestSender";

  // Keys: ScenicLogic/LocalQuests/LocalQuestsFields.cpp
  static const Json::Fields<LocalQuestSender>& JsonFields();

  std::string id;
  Engine::Handle<LocalQuestUI> localQuestUI;
  Engine::Handle<Engine::GameObject> senderModel;
  Engine::Handle<Engine::GameObject> senderOutline;

  [[nodiscard]] int32_t SenderHash() const { return senderHash_; }

  void Awake() override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnEnable() override;
  void OnDisable() override;

  // The look of the giver's state, after a load or a registration.
  void CheckAvailableQuests();
  // Hands in, takes, shows the task; a take quest is looked at again after the auto hand-in delay.
  void OnPlayerEntered();

  void ShowAwaitingQuest();
  void ShowActiveQuest();
  // `play`: after the take clip; otherwise at once.
  void ShowPassiveQuest(bool play);
  // `play`: after the hand-in clip; otherwise at once.
  void HideActivityStatus(bool play);
  // The line is finished: the giver goes.
  void Deactivate();

 protected:
  void OnPlayerInTrigger() override { OnPlayerEntered(); }

 private:
  void OnPlayerDelayTimerStarted(const CoreLogic::LocalQuests::Events::DeactivateSenderQuestsEvent& e);
  void OnPlayerDelayTimerCompleted(const CoreLogic::LocalQuests::Events::ActivateSenderQuestsEvent& e);
  void VisitGiver();
  void SetLook(bool outline, bool model);
  void ShowPassiveLook();
  void ShowHiddenLook();
  // The look of the giver's state. `onLoad`: also the clip that state plays and, resting, the countdown;
  // otherwise (a clip's end) the look alone.
  void ShowStateLook(bool onLoad);

  Engine::Handle<QuestSenderAnimationController> senderAnimationController_;
  int32_t senderHash_ = 0;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  std::shared_ptr<CoreLogic::LocalQuests::State::LocalQuestsManager> manager_;
  std::optional<TW::RH::Common::Reactive::Disposable> takeRecheck_;
};

}  // namespace TW::RH::ScenicLogic::LocalQuests::Entities
