// The base of every product sold through the store: besides its id, its id in the store, the price text
// shown while the store gives none, and its text for analytics.
#pragma once

#include <string>

#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::Shop::Data {

struct StoreEntity : Common::Data::Entity {
  std::string _productStoreId;
  std::string _defaultStorePrice;
  std::string _analyticsIndex;

  // The configured price text, or a placeholder price when none is configured.
  [[nodiscard]] std::string DefaultStorePrice() const {
    return _defaultStorePrice.empty() ? std::string("99,99 $") : _defaultStorePrice;
  }
};

}  // namespace TW::RH::CoreLogic::Shop::Data
