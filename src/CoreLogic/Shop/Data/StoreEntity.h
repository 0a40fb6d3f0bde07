// The base of every product sold through the store: its id in the store, the price text shown while the
// store gives none, and its text for analytics.
#pragma once

#include <string>

namespace TW::RH::CoreLogic::Shop::Data {

struct StoreEntity {
  std::string _productStoreId;
  std::string _defaultStorePrice;
  std::string _analyticsIndex;

  virtual ~StoreEntity() = default;

  // The configured price text, or a placeholder price when none is configured.
  [[nodiscard]] std::string DefaultStorePrice() const {
    return _defaultStorePrice.empty() ? std::string("99,99 $") : _defaultStorePrice;
  }
};

}  // namespace TW::RH::CoreLogic::Shop::Data
