/*
 * Checks a store link format and fills in the store identifier. The same placeholder test guards
 * both the JSON read and the formatting, since an object made through a constructor has not passed
 * the read check.
 */
#include "CoreLogic/Configurations/StoreUrlOption.h"

#include <stdexcept>

namespace TW::RH::CoreLogic::RateUs {

void StoreUrlOption::AfterJsonRead() const {
  if (!HasPlaceholder()) {
    throw Json::JsonReadError("StoreUrl.UrlFormat has no \"{0}\" for the store identifier");
  }
}

std::string StoreUrlOption::Format(std::string_view storeId) const {
  if (!HasPlaceholder()) {
    throw std::invalid_argument("StoreUrl.UrlFormat has no \"{0}\" for the store identifier: " + UrlFormat);
  }
  std::string out;
  size_t from = 0;
  // The search runs over UrlFormat, not the output, so a "{0}" inside storeId is not expanded
  // again. With "a{0}b" and "7", at is 1, from becomes 4, and the tail "b" completes "a7b".
  for (size_t at = UrlFormat.find(kPlaceholder); at != std::string::npos;
       at = UrlFormat.find(kPlaceholder, from)) {
    out.append(UrlFormat, from, at - from);
    out.append(storeId);
    from = at + kPlaceholder.size();
  }
  out.append(UrlFormat, from, std::string::npos);
  return out;
}

}  // namespace TW::RH::CoreLogic::RateUs
