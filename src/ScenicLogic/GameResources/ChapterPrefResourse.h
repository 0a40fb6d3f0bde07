// Chapter templates by id; of two entries with one id the later counts.
#pragma once

#include <string>
#include <vector>

#include "Common/Json/JsonFields.h"

namespace TW::RH::ScenicLogic::GameResources {

class ChapterPrefResourse {
 public:
  struct IdToPrefNameData {
    std::string id;
    // A template path.
    std::string pref;

    static const auto& JsonFields() {
      using namespace TW::RH::Common::Json;
      static const auto fields = MakeFields<IdToPrefNameData>(Field("id", &IdToPrefNameData::id),
                                                              Field("pref", &IdToPrefNameData::pref));
      return fields;
    }
  };

  bool TryGetPrefById(const std::string& id, std::string& pref) const {
    pref.clear();
    bool found = false;
    for (const auto& entry : prefsData) {
      if (entry.id != id) continue;
      pref = entry.pref;
      found = true;
    }
    return found;
  }

  std::vector<IdToPrefNameData> prefsData;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<ChapterPrefResourse>(Field("prefsData", &ChapterPrefResourse::prefsData));
    return fields;
  }
};

}  // namespace TW::RH::ScenicLogic::GameResources
