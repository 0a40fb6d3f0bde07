// Records of store purchases, the subscription, merchants and offer windows that the rules layer owns at its
// root.
#pragma once

#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::Subscription {
struct SubscriptionData;
}

namespace TW::RH::CoreLogic {

// The store refused a purchase as a duplicate transaction; the product's catalogue id.
struct DuplicateTransactionEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string ProductId;

  bool operator==(const DuplicateTransactionEvent&) const = default;
};

// The subscription became active; the product definition is shared.
struct SubscriptionEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  const Subscription::SubscriptionData* SubscriptionData = nullptr;

  bool operator==(const SubscriptionEvent&) const = default;
};

// A merchant spot was bought; its type.
struct NpcSummonedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string NpcID;

  bool operator==(const NpcSummonedEvent&) const = default;
};

// An offer window is about to show; the offer pack's name.
struct OfferWindowShowedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string WindowName;

  bool operator==(const OfferWindowShowedEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic
