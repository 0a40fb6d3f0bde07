/*
 * Keeps tags in a list searched from the front by exact, case-sensitive match; Add searches it
 * first, so no tag is listed twice.
 */
#include "Engine/TagTable.h"

#include <algorithm>

namespace TW::RH::Engine {

TagTable::TagTable()
    : tags_{std::string(kUntagged), "Respawn", "Finish",        "EditorOnly",
            "MainCamera",           "Player",  "GameController"} {}

void TagTable::Add(std::string_view tag) {
  if (tag.empty() || Contains(tag)) return;
  tags_.emplace_back(tag);
}

bool TagTable::Contains(std::string_view tag) const {
  return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

}  // namespace TW::RH::Engine
