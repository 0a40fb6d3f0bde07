// The tutorial's lock table in the definitions document: a step whose entry is locked is never loaded.
//   {"$type": "TamberWorks.TutorialDefinition", "stepLocksData": [{"id": "Step_X", "is_locked": true}]}
// A later entry with an id already seen replaces the earlier one.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/TypeNames.h"

namespace TamberWorks {

struct TutorialStepLocksData {
  std::string Id;
  bool IsLocked = false;

  // Keys: CoreLogic/TamberWorks/TamberWorksFields.cpp
  static const TW::RH::Common::Json::Fields<TutorialStepLocksData>& JsonFields();
};

class TutorialDefinition : public TW::RH::CoreLogic::Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TW::RH::CoreLogic::TypeNames::TutorialDefinition;

  TutorialDefinition() = default;
  explicit TutorialDefinition(const std::vector<TutorialStepLocksData>& stepLocksData) {
    for (const auto& entry : stepLocksData) StepLocksData.insert_or_assign(entry.Id, entry);
  }

  // Lock switches by step name.
  std::unordered_map<std::string, TutorialStepLocksData> StepLocksData;

  void AfterJsonRead() {
    *this = TutorialDefinition(rows_);
    rows_.clear();
  }

  // Keys: CoreLogic/TamberWorks/TamberWorksFields.cpp
  static const TW::RH::Common::Json::Fields<TutorialDefinition>& JsonFields();

 private:
  std::vector<TutorialStepLocksData> rows_;
};

}  // namespace TamberWorks
