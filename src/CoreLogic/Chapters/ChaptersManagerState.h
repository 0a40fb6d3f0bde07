// The saved records of the chapters: the selected chapter of each mode, the open chapters with their
// completed stages, and the older record of the selected chapter that saves from before chapter modes hold.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Chapters/ChapterKind.h"
#include "CoreLogic/Chapters/ChapterProgression.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::Chapters {

struct ChaptersManagerState : StateLoading::JsonState<ChaptersManagerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Chapters.ChaptersManagerState";

  // Keyed by the mode's name ("Normal", "Heroic").
  std::map<ChapterKind, std::string> SelectedChapterByMode;
  ChapterKind SelectedMode = ChapterKind::Normal;
  // Opened but not yet shown to the player as newly opened.
  std::vector<std::string> OpenedChapters;
  // A chapter is open exactly when it has an entry here; in the order they opened.
  std::vector<ChapterProgression> ChaptersProgression;
  bool ContinueFirstSession = false;
  bool HeroicModeWasOpened = false;
  bool HasCompletedChapter = false;

  // Keys: CoreLogic/Chapters/ChaptersFields.cpp
  static const Json::Fields<ChaptersManagerState>& JsonFields();
};

struct ChapterSelectionState : StateLoading::JsonState<ChapterSelectionState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Chapters.ChapterSelectionState";

  std::string selectedChapterId;

  // Keys: CoreLogic/Chapters/ChaptersFields.cpp
  static const Json::Fields<ChapterSelectionState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Chapters
