// One chapter's banner: its serial number, its title and the stages passed ("Window_world_passed: 2/5").
// The stages follow language changes. Paths below the banner's element (empty: none):
//   {"type": "ChapterBannerViewController", "chapterTitleText": "Title", "chapterSerialNumberText": "Number",
//    "chapterCompletedStagesText": "Stages"}
#pragma once

#include <memory>
#include <string>

#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::CoreLogic::Chapters {
class ChaptersManager;
struct ChapterDescriptionData;
}  // namespace TW::RH::CoreLogic::Chapters
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta {

class ChapterBannerViewController final : public Engine::Ui::WidgetOf<ChapterBannerViewController> {
 public:
  static constexpr const char* kTypeName = "ChapterBannerViewController";
  ChapterBannerViewController() = default;
  // A copy is bound to no chapter until it is set up.
  ChapterBannerViewController(const ChapterBannerViewController&) = default;

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<ChapterBannerViewController>& JsonFields();
  // Takes the managers and follows language changes.
  void Inject(std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters,
              std::shared_ptr<Localization::LocalizationManager> localization);
  // Binds the banner to a chapter and fills it.
  void Setup(const std::string& chapterId);
  void UpdateViews();
  void UpdateTitle();
  void UpdateSerialNumber();
  void UpdateStages();
  [[nodiscard]] const std::string& ChapterId() const { return chapterId_; }

 private:
  std::string chapterTitleText_;
  std::string chapterSerialNumberText_;
  std::string chapterCompletedStagesText_;
  Engine::Ui::Fresh<std::string> chapterId_;
  Engine::Ui::Fresh<const CoreLogic::Chapters::ChapterDescriptionData*> chapterDescription_ = nullptr;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Chapters::ChaptersManager>> chapters_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<Connection> languageChanged_;
};

}  // namespace TW::RH::ScenicLogic::Meta
