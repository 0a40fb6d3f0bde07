// A named link of the definitions table "urlData".
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::UI {

struct UrlData {
  std::string Key;
  std::string Value;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<UrlData>(Field("Key", &UrlData::Key), Field("Value", &UrlData::Value));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::UI
