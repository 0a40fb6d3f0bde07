/*
 * Turns contacts with the zone, and its own switching off, into events on the bus it was given. It
 * keeps no record of who is inside, and without a bus the hooks do nothing.
 */
#include "ScenicLogic/HomeExchangeZone.h"

#include "Common/Events/EventManager.h"
#include "Engine/Physics/Collider.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic {

void HomeExchangeZone::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Injection::ScenicInjector::Invoke(provider, *this, &HomeExchangeZone::Construct);
}

void HomeExchangeZone::Construct(std::shared_ptr<CoreLogic::Events::EventManager> eventManager) {
  eventManager_ = std::move(eventManager);
}

void HomeExchangeZone::OnDisable() {
  // Raised unconditionally, so a leave can follow another leave or come with no return before it.
  if (eventManager_) eventManager_->PushEvent(Battle::LeaveFromBaseEvent{});
}

void HomeExchangeZone::OnTriggerEnter(Engine::Physics::Collider& other) {
  if (eventManager_ && other.CompareTag(PlayerTag)) eventManager_->PushEvent(Battle::ReturnToBaseEvent{});
}

void HomeExchangeZone::OnTriggerExit(Engine::Physics::Collider& other) {
  if (eventManager_ && other.CompareTag(PlayerTag)) eventManager_->PushEvent(Battle::LeaveFromBaseEvent{});
}

}  // namespace TW::RH::ScenicLogic
