// Chapter templates by id; of two entries with one id the later counts.
#pragma once

#include <string>
#include <vector>

#include "Common/Json/Fields.h"

namespace TW::RH::ScenicLogic::GameResources {

class ChapterPrefResourse {
 public:
  struct IdToPrefNameData {
    std::string id;
    // A template path.
    std::string pref;

    // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
    static const Json::Fields<IdToPrefNameData>& JsonFields();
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

  // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
  static const Json::Fields<ChapterPrefResourse>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::GameResources
