// The saved records of the chapters: the selected chapter of each mode, the open chapters with their
// completed stages, and the older record of the selected chapter that saves from before chapter modes hold.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Chapters/ChapterKind.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::Chapters {

// An open chapter and how many of its stages are completed.
struct ChapterProgression {
  std::string ChapterId;
  int32_t CompletedLevelsCount = 0;

  bool operator==(const ChapterProgression&) const = default;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<ChapterProgression>(
        Field("ChapterId", &ChapterProgression::ChapterId),
        Field("CompletedLevelsCount", &ChapterProgression::CompletedLevelsCount));
    return fields;
  }
};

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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = ChaptersManagerState;
    static const auto fields = MakeFields<S>(
        Field(
            "SelectedChapterByMode", &S::SelectedChapterByMode,
            MapOf(EnumByName<ChapterKind>(), Converter<std::string>{})),
        Field("SelectedMode", &S::SelectedMode), Field("OpenedChapters", &S::OpenedChapters),
        Field("ChaptersProgression", &S::ChaptersProgression),
        Field("ContinueFirstSession", &S::ContinueFirstSession),
        Field("HeroicModeWasOpened", &S::HeroicModeWasOpened),
        Field("HasCompletedChapter", &S::HasCompletedChapter));
    return fields;
  }
};

struct ChapterSelectionState : StateLoading::JsonState<ChapterSelectionState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Chapters.ChapterSelectionState";

  std::string selectedChapterId;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<ChapterSelectionState>(
        Field("selectedChapterId", &ChapterSelectionState::selectedChapterId));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Chapters
