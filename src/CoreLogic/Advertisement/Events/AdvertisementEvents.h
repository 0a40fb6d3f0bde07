// Records of advertisements watched, rewarded-video offers answered and payment attempts. The names of
// `PlayerActionOnReward` are sent to analytics as text.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Common/EnumNames.h"
#include "Common/Events/IEvent.h"
#include "CoreLogic/Advertisement/AdvertisingPlacementType.h"
#include "CoreLogic/Advertisement/TypeReward.h"

namespace TW::RH::CoreLogic::Advertisement::Events {

// What became of a rewarded-video offer.
enum class PlayerActionOnReward : int32_t {
  NotOpened = 0,      // it ran out unanswered
  Closed = 1,         // the player closed the offer window
  Watched = 2,        // the advertisement was watched to its end, or its reward was granted at once
  CanNotWatched = 3,  // no advertisement could be shown, or it ended without its reward
};

// How the device reaches the network at a moment.
enum class NetworkReachability : int32_t { None = 0, MobileData = 1, LocalNetwork = 2 };

// The store was asked to buy a product.
struct PaymentAttempt {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string ItemId;
  // The product's id in the store.
  std::string ItemName;
  // The product's default price text.
  std::string Price;
  // The product's analytics index.
  std::string PaymentNumber;
  bool HasInternetConnection = false;

  PaymentAttempt() = default;
  // `reachability` is the device's network reachability at the moment of the attempt.
  PaymentAttempt(std::string itemId, std::string itemName, std::string price, std::string paymentNumber,
                 NetworkReachability reachability)
      : ItemId(std::move(itemId)),
        ItemName(std::move(itemName)),
        Price(std::move(price)),
        PaymentNumber(std::move(paymentNumber)),
        HasInternetConnection(reachability != NetworkReachability::None) {}

  bool operator==(const PaymentAttempt&) const = default;
};

// The advertisements watched so far, this one included.
struct AdsWatchedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t Count = 0;

  bool operator==(const AdsWatchedEvent&) const = default;
};

// A rewarded advertisement was watched to its reward, or skipped with the reward granted.
struct RewardedAdComplete {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Placement;
  Advertisement::AdvertisingPlacementType AdvertisingPlacementType{};
  TypeReward RewardType{};
  int64_t Amount = 0;

  bool operator==(const RewardedAdComplete&) const = default;
};

// An interstitial advertisement ended with success.
struct InterstitialAdComplete {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const InterstitialAdComplete&) const = default;
};

// The outcome of the battle interface's rewarded-video offer.
struct RewardedGameHudEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  Advertisement::Events::PlayerActionOnReward PlayerActionOnReward{};
  TypeReward CurrencyType{};
  int64_t Amount = 0;

  bool operator==(const RewardedGameHudEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::Advertisement::Events

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Advertisement::Events::PlayerActionOnReward> = true;

}  // namespace TW::RH::Common
