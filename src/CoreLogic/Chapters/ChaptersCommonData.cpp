/*
 * Checks the chapter rows just read and builds from them the lists and lookups that the getters
 * hand out. The rows are moved into the lookup by id first, and the lists are then derived from
 * that lookup.
 */
#include "CoreLogic/Chapters/ChaptersCommonData.h"

#include <fmt/format.h>

#include "CoreLogic/Common/ContentId.h"

namespace TW::RH::CoreLogic::Chapters {

namespace {

void RequireContentId(const std::string& chapterId, std::string_view key, const std::string& value) {
  // The row's own id is checked through here too, so a bad id appears twice in the message.
  if (Common::IsValidContentId(value)) return;
  throw Json::JsonReadError(
      fmt::format(
          "chapter \"{}\": {} \"{}\" is refused: a levels folder may hold only the letters A-Z and a-z, "
          "digits, '_', '.' and '-', and may not be \".\" or \"..\"",
          chapterId, key, value),
      "chapterDescriptions");
}

}  // namespace

void ChaptersCommonData::AfterJsonRead() {
  for (auto& row : descriptionRows_) {
    RequireContentId(row.ID(), "id", row.ID());
    if (!row.LevelsPath.empty()) RequireContentId(row.ID(), "levelsPath", row.LevelsPath);
    descriptionsById_.insert_or_assign(row.ID(), std::move(row));
  }
  descriptionRows_.clear();
  // Walks the lookup, not the rows, so an id written twice is listed once, under the mode of its
  // later row.
  for (const auto& [id, description] : descriptionsById_) {
    allChapterIds_.push_back(id);
    chapterIdsByMode_[description.Kind].push_back(id);
  }
  for (const auto& stage : stageRows_) stagesListAfterTutorial_.push_back(stage.StageId);
}

const ChapterDescriptionData* ChaptersCommonData::GetDescriptionData(const std::string& chapterId) const {
  if (chapterId.empty()) return nullptr;
  const auto found = descriptionsById_.find(chapterId);
  return found == descriptionsById_.end() ? nullptr : &found->second;
}

}  // namespace TW::RH::CoreLogic::Chapters
