/*
 * Listens to five kinds of bus event and calls the matching method on the posts concerned.
 * InjectServices subscribes and keeps the bus, and OnDestroy takes the same five handlers off it.
 * Each handler asks Posts() for the list anew, so entries whose object is gone drop out without
 * being removed from `mercenaries`.
 */
#include "ScenicLogic/Mercenary/MercenariesController.h"

#include <algorithm>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/Mercenary/Events/MercenaryEvents.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/MercenariesChangedEvent.h"
#include "ScenicLogic/Battle/Entities/MercenaryController.h"
#include "ScenicLogic/WorldEvents.h"

namespace TW::RH::ScenicLogic::Mercenary {

using Battle::Entities::MercenaryController;
namespace Events = CoreLogic::BattleLogic::Mercenary::Events;

MercenariesController::MercenariesController() = default;
MercenariesController::~MercenariesController() = default;

void MercenariesController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  // A second injection stops here, which keeps the handlers from being subscribed twice.
  if (eventManager_) return;
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  if (!eventManager_) return;
  eventManager_->SubscribeTo<&MercenariesController::OnMercenariesChanged>(this);
  eventManager_->SubscribeTo<&MercenariesController::OnStageLoaded>(this);
  eventManager_->SubscribeTo<&MercenariesController::OnMercenaryUpgraded>(this);
  eventManager_->SubscribeTo<&MercenariesController::OnAltarRosterUpgraded>(this);
  eventManager_->SubscribeTo<&MercenariesController::OnCollectAllRewardFromAltar>(this);
}

void MercenariesController::OnDestroy() {
  // No bus means nothing was subscribed. The list below must mirror the one in InjectServices: a
  // handler missing here would stay registered for a destroyed object.
  if (!eventManager_) return;
  eventManager_->UnSubscribeFrom<&MercenariesController::OnMercenariesChanged>(this);
  eventManager_->UnSubscribeFrom<&MercenariesController::OnStageLoaded>(this);
  eventManager_->UnSubscribeFrom<&MercenariesController::OnMercenaryUpgraded>(this);
  eventManager_->UnSubscribeFrom<&MercenariesController::OnAltarRosterUpgraded>(this);
  eventManager_->UnSubscribeFrom<&MercenariesController::OnCollectAllRewardFromAltar>(this);
}

// The result holds plain pointers meant for one pass; the handles in `mercenaries` are what may be
// kept.
std::vector<MercenaryController*> MercenariesController::Posts() const {
  std::vector<MercenaryController*> posts;
  for (const auto& handle : mercenaries)
    if (MercenaryController* post = handle.Get()) posts.push_back(post);
  return posts;
}

void MercenariesController::OnMercenariesChanged(const MercenariesChangedEvent& e) {
  const auto posts = Posts();
  // Goes id by id, and posts sharing an id are all updated. An id listed twice updates its posts
  // twice.
  for (const std::string& id : e.MercenariesId)
    for (MercenaryController* post : posts)
      if (post->MercenaryId() == id) post->OnUpdate();
}

void MercenariesController::OnStageLoaded(const StageLoadedEvent&) {
  for (MercenaryController* post : Posts()) post->OnStageLoaded();
}

void MercenariesController::OnMercenaryUpgraded(const Events::MercenaryUpgradedEvent& e) {
  // The state's type names the mercenary when the event carries a state; otherwise the event's own
  // Id does.
  const std::string& id = e.MercenaryState != nullptr ? e.MercenaryState->MercenaryType : e.Id;
  for (MercenaryController* post : Posts())
    if (post->MercenaryId() == id) post->OnUpgrade(e.IsMaxUpgrade);
}

void MercenariesController::OnAltarRosterUpgraded(const Events::AltarRosterUpgradedEvent& e) {
  for (MercenaryController* post : Posts()) {
    const auto& awaiting = e.AwaitingMercenaries;
    // Goes post by post, so a post moves once at most, even if its id is listed twice.
    if (std::find(awaiting.begin(), awaiting.end(), post->MercenaryId()) != awaiting.end())
      post->MoveToAltarOnAltarUpgraded();
  }
}

void MercenariesController::OnCollectAllRewardFromAltar(const Events::CollectAllRewardFromAltarEvent&) {
  // The event is not matched against ids: every live post refreshes its view.
  for (MercenaryController* post : Posts()) post->UpdateInfoView();
}

}  // namespace TW::RH::ScenicLogic::Mercenary
