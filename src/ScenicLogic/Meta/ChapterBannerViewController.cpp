/*
 * Fills three labels below a banner element from one chapter's data. Setup stores the id and looks
 * the description up, then UpdateViews writes the title, the serial number and the stage count,
 * and each writer returns quietly when its path, label or data is absent. Inject has to come
 * before Setup, because the description is fetched only there and stays null without a manager. A
 * language change rewrites the stages label alone; the title is translated when UpdateTitle runs.
 */
#include "ScenicLogic/Meta/ChapterBannerViewController.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Meta {

void ChapterBannerViewController::Inject(std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters,
                                         std::shared_ptr<Localization::LocalizationManager> localization) {
  chapters_ = std::move(chapters);
  localization_ = std::move(localization);
  // Cleared first so that a second Inject without a localization does not keep the earlier
  // connection.
  languageChanged_ = Connection{};
  if (localization_)
    languageChanged_ = localization_->OnLocalizationChanged.Connect([this] { UpdateStages(); });
}

void ChapterBannerViewController::Setup(const std::string& chapterId) {
  chapterId_ = chapterId;
  // Borrowed from the manager, not owned; null makes the title and stages writers return early.
  chapterDescription_ = chapters_ ? chapters_->GetChapterDescriptionData(chapterId) : nullptr;
  UpdateViews();
}

void ChapterBannerViewController::UpdateViews() {
  UpdateTitle();
  UpdateSerialNumber();
  UpdateStages();
}

void ChapterBannerViewController::UpdateTitle() {
  if (chapterDescription_ == nullptr || chapterTitleText_.empty()) return;
  auto* text = Common::UI::WidgetAt<Engine::Ui::Text>(Owner(), chapterTitleText_);
  if (text == nullptr) return;
  if (localization_) text->SetFont(localization_->CurrentFontName());
  text->SetValue(localization_ ? localization_->GetTranslation(chapterDescription_->Title)
                               : chapterDescription_->Title);
}

void ChapterBannerViewController::UpdateSerialNumber() {
  if (!chapters_ || chapterSerialNumberText_.empty()) return;
  if (auto* text = Common::UI::WidgetAt<Engine::Ui::Text>(Owner(), chapterSerialNumberText_))
    text->SetValue(std::to_string(chapters_->GetChapterSerialNumber(chapterId_)));
}

void ChapterBannerViewController::UpdateStages() {
  if (chapterDescription_ == nullptr || !chapters_ || chapterCompletedStagesText_.empty()) return;
  auto* text = Common::UI::WidgetAt<Engine::Ui::Text>(Owner(), chapterCompletedStagesText_);
  if (text == nullptr) return;
  const std::string passed =
      localization_ ? localization_->GetTranslation("Window_world_passed") : "Window_world_passed";
  if (localization_) text->SetFont(localization_->CurrentFontName());
  // A save from a longer chapter may hold more passed stages than the chapter now has.
  const int32_t stages = chapters_->GetChapterStagesCount(chapterId_);
  // With 7 stages passed of 5 the label ends in "5/5". std::clamp needs its bounds in order, so
  // the stage count must not be negative.
  text->SetValue(fmt::format(
      "{}: {}/{}", passed, std::clamp(chapters_->GetChapterCompletedStages(chapterId_), 0, stages), stages));
}

}  // namespace TW::RH::ScenicLogic::Meta
