// One chapter as the chapter list describes it: its texts, energy cost, availability, mode, the chapter
// whose completion opens it and the folder of its level files.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/Fields.h"
#include "CoreLogic/Chapters/ChapterKind.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::Chapters {

struct ChapterDescriptionData : Common::Data::Entity {
  std::string Title;  // a localisation key
  std::string Description;
  int32_t EnergyCost = 0;
  // 1 means available; any other value means not.
  int32_t isAvailable_ = 0;
  ChapterKind Kind = ChapterKind::Normal;
  // The chapter whose completion opens this one; empty for none.
  std::string BlockedByChapter;
  // The folder under "Levels" that holds the chapter's level files; empty means the chapter id.
  std::string LevelsPath;

  [[nodiscard]] bool IsAvailable() const { return isAvailable_ == 1; }
  // LevelsPath, or the chapter id when it is empty.
  [[nodiscard]] const std::string& LevelsFolder() const { return LevelsPath.empty() ? ID() : LevelsPath; }

  // Keys: CoreLogic/Chapters/ChaptersFields.cpp
  static const Json::Fields<ChapterDescriptionData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Chapters
