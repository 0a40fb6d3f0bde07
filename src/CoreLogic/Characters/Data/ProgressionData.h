// The hero's level track in battle: the total experience at which each level is reached. Step i (from
// 0) opens level i + 1, so the number of steps is the highest level.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Characters::Data {

struct ProgressionStep {
  float Value = 0.0f;

  auto operator<=>(const ProgressionStep&) const = default;

  // Keys: CoreLogic/Characters/CharactersFields.cpp
  static const Json::Fields<ProgressionStep>& JsonFields();
};

class ProgressionData : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::ProgressionData;

  ProgressionData() = default;
  explicit ProgressionData(std::vector<ProgressionStep> steps) : steps_(std::move(steps)) { AfterJsonRead(); }

  // Ascending, whatever order they were written in.
  [[nodiscard]] const std::vector<ProgressionStep>& Steps() const { return steps_; }

  void AfterJsonRead() { std::stable_sort(steps_.begin(), steps_.end()); }

  // Keys: CoreLogic/Characters/CharactersFields.cpp
  static const Json::Fields<ProgressionData>& JsonFields();

  std::vector<ProgressionStep> steps_;
};

}  // namespace TW::RH::CoreLogic::Characters::Data
