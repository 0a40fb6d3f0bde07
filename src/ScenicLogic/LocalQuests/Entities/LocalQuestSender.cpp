/*
 * Turns what the quests manager knows about one giver into its look, and a walk into its zone into
 * handing in and taking quests. Everything is keyed by the hash of `id`, worked out on waking and
 * used to pick out the giver's own bus events. Enabling subscribes, registers with the controller
 * and draws the current state; disabling drops the subscriptions and the pending recheck.
 * ShowStateLook is the one place that chooses a look from the manager's state, and the clips come
 * back to it when they end.
 */
#include "ScenicLogic/LocalQuests/Entities/LocalQuestSender.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/HashHelper.h"
#include "CoreLogic/LocalQuests/Events/LocalQuestsEvents.h"
#include "CoreLogic/LocalQuests/State/LocalQuestsManager.h"
#include "Engine/Timers/TimerService.h"
#include "ScenicLogic/Injection/InjectableSceneNode.h"
#include "ScenicLogic/LocalQuests/LocalQuestsController.h"

namespace TW::RH::ScenicLogic::LocalQuests::Entities {

using CoreLogic::LocalQuests::Data::LocalQuestType;
namespace QuestEvents = CoreLogic::LocalQuests::Events;

void LocalQuestSender::Awake() {
  // The hash comes first because every manager call and event filter below uses it. Without a
  // controller instance `manager_` stays null, and ShowStateLook and VisitGiver then do nothing.
  senderHash_ = CoreLogic::HashHelper::ComputeHash(id);
  Injection::InjectableSceneNode::EnsureOn(GetGameObject());
  if (auto* controller = LocalQuestsController::Instance()) manager_ = controller->LocalQuestsManager();
}

void LocalQuestSender::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  PlayerTrigger::InjectServices(provider);
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void LocalQuestSender::OnEnable() {
  if (bus_) {
    bus_->SubscribeTo<&LocalQuestSender::OnPlayerDelayTimerStarted>(this);
    bus_->SubscribeTo<&LocalQuestSender::OnPlayerDelayTimerCompleted>(this);
  }
  if (auto* controller = LocalQuestsController::Instance()) controller->AddSender(*this);
  CheckAvailableQuests();
}

void LocalQuestSender::OnDisable() {
  // Dropped before the bus check, so that a giver without a bus also loses its pending recheck.
  takeRecheck_.reset();
  if (!bus_) return;
  bus_->UnSubscribeFrom<&LocalQuestSender::OnPlayerDelayTimerStarted>(this);
  bus_->UnSubscribeFrom<&LocalQuestSender::OnPlayerDelayTimerCompleted>(this);
}

void LocalQuestSender::CheckAvailableQuests() {
  ShowStateLook(true);
}

// The order of the checks matters: a finished line wins over a current quest, and a current quest
// over the rest timer. With `onLoad` false `clips` is null, so the handler at a clip's end cannot
// start another clip and loop.
void LocalQuestSender::ShowStateLook(bool onLoad) {
  if (!manager_) return;
  QuestSenderAnimationController* clips = onLoad ? senderAnimationController_.Get() : nullptr;
  if (manager_->IsSenderQuestsLineCompleted(senderHash_)) {
    Deactivate();
    if (clips != nullptr) clips->ShowCompletedQuestAnimation();
    return;
  }
  if (manager_->IsSenderHasCurrentQuest(senderHash_)) {
    // A current quest whose goal is reached but which is not handed in yet shows as ready to pay;
    // otherwise it shows as running.
    if (manager_->IsQuestCompleted(senderHash_)) {
      ShowActiveQuest();
    } else {
      ShowPassiveQuest(false);
      if (clips != nullptr) clips->ShowTakenQuestAnimation();
    }
    return;
  }
  // A giver that may be active but has no awaiting quest keeps the look it had.
  if (manager_->IsSenderActiveByTimerAndLevel(senderHash_)) {
    if (manager_->IsSenderHasAwaitingQuest(senderHash_)) ShowAwaitingQuest();
    return;
  }
  HideActivityStatus(false);
  // After a clip the rest's countdown is already running: it started with the hand-in.
  if (onLoad && !manager_->IsSenderActiveForTimer(senderHash_)) {
    if (auto* ui = localQuestUI.Get()) ui->StartTickTimerUntilNextQuest(senderHash_);
  }
}

void LocalQuestSender::OnPlayerEntered() {
  VisitGiver();
}

// The hand-in must come before the start, so that a finished quest makes room for the next one
// within the same visit. `quest` and `progress` are filled by TryStartQuest; if they stay null,
// ShowInfo hides the task.
void LocalQuestSender::VisitGiver() {
  if (!manager_) return;
  manager_->TryCompleteQuest(senderHash_);
  const CoreLogic::LocalQuests::Data::LocalQuestsData* quest = nullptr;
  const CoreLogic::LocalQuests::State::LocalQuestsManager::Progress* progress = nullptr;
  manager_->TryStartQuest(senderHash_, quest, progress);
  if (auto* ui = localQuestUI.Get()) ui->ShowInfo(quest, progress);
  if (quest == nullptr || quest->type != LocalQuestType::Take) return;
  if (!timers_) return;
  // Once per entry: the items may be held already, so the quest is handed in without a second visit.
  const Engine::Handle<LocalQuestSender> self(*this);
  // Entering again during the delay replaces the pending recheck, so at most one is held. The
  // callback goes through a handle because the giver may be destroyed before it runs.
  takeRecheck_.emplace(
      timers_->After(manager_->TimeToAutoCompletingTakeQuest(), Engine::Tasks::TimeKind::Game, [self] {
        auto* me = self.Get();
        if (me == nullptr || !me->manager_) return;
        me->manager_->TryCompleteQuest(me->senderHash_);
        const CoreLogic::LocalQuests::Data::LocalQuestsData* again = nullptr;
        const CoreLogic::LocalQuests::State::LocalQuestsManager::Progress* progress = nullptr;
        // Asked again so that the panel shows what follows the hand-in. No new recheck is set
        // here: a take quest started at this point waits for the next entry.
        me->manager_->TryStartQuest(me->senderHash_, again, progress);
        if (auto* ui = me->localQuestUI.Get()) ui->ShowInfo(again, progress);
      }));
}

// The two flags give three looks: both on for ready to take and ready to pay, the model alone for
// a running quest, both off for the rest. Objects left unset are skipped.
void LocalQuestSender::SetLook(bool outline, bool model) {
  if (auto* object = senderOutline.Get()) object->SetActive(outline);
  if (auto* object = senderModel.Get()) object->SetActive(model);
}

void LocalQuestSender::ShowAwaitingQuest() {
  if (auto* ui = localQuestUI.Get()) ui->UpdateQuestImage(ui->awaitingQuest);
  SetLook(true, true);
}

void LocalQuestSender::ShowActiveQuest() {
  if (auto* ui = localQuestUI.Get()) ui->UpdateQuestImage(ui->activeQuest);
  SetLook(true, true);
}

void LocalQuestSender::ShowPassiveLook() {
  if (auto* ui = localQuestUI.Get()) ui->UpdateQuestImage(ui->passiveQuest);
  SetLook(false, true);
}

// Uses HideQuestImage, which leaves the countdown alone; UpdateQuestImage would stop the timer
// that the rest needs.
void LocalQuestSender::ShowHiddenLook() {
  if (auto* ui = localQuestUI.Get()) ui->HideQuestImage();
  SetLook(false, false);
}

// With a clip the look is left unchanged until the clip reports its end; without one it changes at
// once.
void LocalQuestSender::ShowPassiveQuest(bool play) {
  QuestSenderAnimationController* clips = senderAnimationController_.Get();
  if (!play || clips == nullptr) {
    ShowPassiveLook();
    return;
  }
  const Engine::Handle<LocalQuestSender> self(*this);
  // What happened during the clip decides the look: a quest done as it was taken shows ready to pay.
  clips->PlayTakeQuest([self] {
    if (auto* me = self.Get()) me->ShowStateLook(false);
  });
}

// Mirrors ShowPassiveQuest for the hand-in: hidden at once without a clip, otherwise decided by
// the state at the clip's end.
void LocalQuestSender::HideActivityStatus(bool play) {
  QuestSenderAnimationController* clips = senderAnimationController_.Get();
  if (!play || clips == nullptr) {
    ShowHiddenLook();
    return;
  }
  const Engine::Handle<LocalQuestSender> self(*this);
  // A rest that ended during the clip shows the giver ready again rather than hidden for good.
  clips->PlayCompleteQuest([self] {
    if (auto* me = self.Get()) me->ShowStateLook(false);
  });
}

void LocalQuestSender::Deactivate() {
  GetGameObject().SetActive(false);
}

void LocalQuestSender::OnPlayerDelayTimerStarted(const QuestEvents::DeactivateSenderQuestsEvent& e) {
  // Events for all givers arrive here, hence the hash check. A giver whose line is finished has no
  // next quest to count down to.
  if (e.SenderHash != senderHash_ || !manager_ || manager_->IsSenderQuestsLineCompleted(senderHash_)) return;
  if (auto* ui = localQuestUI.Get()) ui->StartTickTimerUntilNextQuest(senderHash_);
}

// Shows the ready look without asking the manager again. This also ends the countdown, through
// UpdateQuestImage, and brings the hidden model back.
void LocalQuestSender::OnPlayerDelayTimerCompleted(const QuestEvents::ActivateSenderQuestsEvent& e) {
  if (e.SenderHash == senderHash_) ShowAwaitingQuest();
}

}  // namespace TW::RH::ScenicLogic::LocalQuests::Entities
