// The format of the rating prompt's store link: a text with one "{0}" that stands for the build's store
// identifier. The identifier is put in by plain substitution, never by a formatting engine.
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::RateUs {

class StoreUrlOption {
 public:
  StoreUrlOption() = default;
  explicit StoreUrlOption(std::string urlFormat) : UrlFormat(std::move(urlFormat)) {}

  // Whether the format carries the placeholder; a configuration whose format lacks it is refused.
  [[nodiscard]] bool HasPlaceholder() const { return UrlFormat.find(kPlaceholder) != std::string::npos; }
  // Every "{0}" replaced by storeId; throws std::invalid_argument when the format has none.
  [[nodiscard]] std::string Format(std::string_view storeId) const;

  static constexpr std::string_view kPlaceholder = "{0}";

  // JSON: {"UrlFormat": "..."}; a format without the placeholder fails the read.
  // Keys: CoreLogic/Configurations/ConfigurationsFields.cpp
  static const Json::Fields<StoreUrlOption>& JsonFields();
  void AfterJsonRead() const;

  std::string UrlFormat;
};

}  // namespace TW::RH::CoreLogic::RateUs
