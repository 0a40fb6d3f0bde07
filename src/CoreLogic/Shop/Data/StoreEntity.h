// The base of every product sold through the store: besides its id, its id in the store, the price text
// shown while the store gives none, and its text for analytics.
#pragma once

#include <string>

#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::Shop::Data {

struct StoreEntity : Common::Data::Entity {
  std::string productStoreId_;
  std::string defaultStorePrice_;
  std::string analyticsIndex_;

  // The configured price text, or a placeholder price when none is configured.
  [[nodiscard]] std::string DefaultStorePrice() const {
    return defaultStorePrice_.empty() ? std::string("99,99 $") : defaultStorePrice_;
  }
};

}  // namespace TW::RH::CoreLogic::Shop::Data
