/*
 * Connects the quest rules to the quest givers standing in the scene. Givers enter a list through
 * AddSender, and every later callback or event carries a sender hash that TryGetSenderWithHash
 * turns back into a giver, whose look is then changed. News arrives by two routes: signals of the
 * quest manager for progress, met conditions and loot, and bus events for the start and end of a
 * quest and the end of a quest line. A hash without a live registered giver is ignored.
 */
#include "ScenicLogic/LocalQuests/LocalQuestsController.h"

#include <algorithm>

#include "Common/Events/EventManager.h"
#include "CoreLogic/LocalQuests/Events/LocalQuestsEvents.h"
#include "CoreLogic/LocalQuests/State/LocalQuestsManager.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyCompanions.h"
#include "ScenicLogic/LocalQuests/Entities/LocalQuestSender.h"

namespace TW::RH::ScenicLogic::LocalQuests {

using Entities::LocalQuestSender;
namespace QuestEvents = CoreLogic::LocalQuests::Events;

void LocalQuestsController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
  manager_ = provider.GetService<CoreLogic::LocalQuests::State::LocalQuestsManager>();
}

// Needs InjectServices to have run: a manager or bus that is null here is skipped, and its news
// does not reach the givers.
void LocalQuestsController::Subscribe() {
  if (manager_) {
    // The callbacks hold a handle instead of this, so one that fires after the controller is gone
    // finds null and does nothing.
    const Engine::Handle<LocalQuestsController> self(*this);
    progressAdded_ = manager_->OnSendersQuestProgressAdded.Connect(
        [self](int32_t hash, const CoreLogic::LocalQuests::Data::LocalQuestsData& quest,
               const CoreLogic::LocalQuests::State::LocalQuestsManager::Progress& progress) {
          auto* me = self.Get();
          LocalQuestSender* sender = me ? me->TryGetSenderWithHash(hash) : nullptr;
          // A sender found also proves that me is not null, which the use of me->manager_ below
          // relies on.
          if (sender == nullptr) return;
          if (auto* ui = sender->localQuestUI.Get()) ui->ShowInfo(&quest, &progress);
          // A take quest's item gone (dismantled, fused) takes back the ready-to-pay look.
          if (quest.type == CoreLogic::LocalQuests::Data::LocalQuestType::Take &&
              !me->manager_->IsQuestCompleted(hash))
            sender->ShowPassiveQuest(false);
        });
    conditionsMet_ = manager_->OnSendersQuestConditionsMet.Connect([self](int32_t hash) {
      auto* me = self.Get();
      if (LocalQuestSender* sender = me ? me->TryGetSenderWithHash(hash) : nullptr) sender->ShowActiveQuest();
    });
    lootSpawned_ = manager_->OnLootSpawned.Connect([self](int32_t hash, const CoreLogic::Loot::Loot& loot) {
      auto* me = self.Get();
      LocalQuestSender* sender = me ? me->TryGetSenderWithHash(hash) : nullptr;
      if (sender == nullptr) return;
      // The loot spawner is looked up for each drop and not kept, so no pointer to it can go stale
      // between drops.
      if (auto* spawner =
              me->GetWorld().FindObjectOfType<Battle::Entities::Enemies::ILootSpawnController>(true))
        spawner->SpawnLoot(loot, sender->GetTransform().Position());
    });
  }
  if (bus_) {
    // The bus is given the plain this pointer, unlike the handles above, so these three must be
    // matched one for one in Unsubscribe before the object dies.
    bus_->SubscribeTo<&LocalQuestsController::StartQuestEvent>(this);
    bus_->SubscribeTo<&LocalQuestsController::CompleteQuestEvent>(this);
    bus_->SubscribeTo<&LocalQuestsController::CompleteQuestsLine>(this);
  }
}

void LocalQuestsController::Unsubscribe() {
  progressAdded_ = {};
  conditionsMet_ = {};
  lootSpawned_ = {};
  // The connections above are dropped first because they do not depend on the bus.
  if (!bus_) return;
  bus_->UnSubscribeFrom<&LocalQuestsController::StartQuestEvent>(this);
  bus_->UnSubscribeFrom<&LocalQuestsController::CompleteQuestEvent>(this);
  bus_->UnSubscribeFrom<&LocalQuestsController::CompleteQuestsLine>(this);
}

void LocalQuestsController::AddSender(LocalQuestSender& sender) {
  // Duplicates are judged by object, not by hash: two givers sharing a hash are both kept, and the
  // lookup then finds the earlier one.
  if (std::any_of(senders_.begin(), senders_.end(),
                  [&sender](const auto& known) { return known.Get() == &sender; }))
    return;
  senders_.emplace_back(sender);
  // Without the rules the giver stays registered but gets no quest information.
  if (!manager_) return;
  const CoreLogic::LocalQuests::Data::LocalQuestsData* quest = nullptr;
  const CoreLogic::LocalQuests::State::LocalQuestsManager::Progress* progress = nullptr;
  // Both pointers are filled by the call and used only when it succeeds.
  if (manager_->TryInitQuest(sender.SenderHash(), quest, progress)) {
    if (auto* ui = sender.localQuestUI.Get()) ui->ShowInfo(quest, progress);
  }
}

LocalQuestSender* LocalQuestsController::TryGetSenderWithHash(int32_t senderHash) const {
  // Handles of destroyed givers stay in the list and give null, so they are passed over here.
  for (const auto& handle : senders_)
    if (LocalQuestSender* sender = handle.Get(); sender != nullptr && sender->SenderHash() == senderHash)
      return sender;
  return nullptr;
}

// The flag is true for a fresh start; the progress callback passes false when it goes back to the
// same look.
void LocalQuestsController::StartQuestEvent(const QuestEvents::StartLocalQuestEvent& e) {
  if (LocalQuestSender* sender = TryGetSenderWithHash(e.SenderHash)) sender->ShowPassiveQuest(true);
}

void LocalQuestsController::CompleteQuestEvent(const QuestEvents::CompleteLocalQuestEvent& e) {
  if (LocalQuestSender* sender = TryGetSenderWithHash(e.SenderHash)) sender->HideActivityStatus(true);
}

void LocalQuestsController::CompleteQuestsLine(const QuestEvents::CompleteQuestsLineEvent& e) {
  if (LocalQuestSender* sender = TryGetSenderWithHash(e.SenderHash)) sender->Deactivate();
}

}  // namespace TW::RH::ScenicLogic::LocalQuests
