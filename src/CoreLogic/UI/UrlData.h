// A named link of the definitions table "urlData".
#pragma once

#include <string>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::UI {

struct UrlData {
  std::string Key;
  std::string Value;

  // Keys: CoreLogic/UI/UIFields.cpp
  static const Json::Fields<UrlData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::UI
