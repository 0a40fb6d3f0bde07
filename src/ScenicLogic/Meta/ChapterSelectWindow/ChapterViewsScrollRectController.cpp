/*
 * Builds a row of chapter views from a template, keeps track of the selected chapter while the row
 * scrolls and snaps, and lets a select button and a title banner follow that selection. Start runs
 * once per widget; SetupChapterViews then clones, fills and lays out the views and records the
 * scroll geometry that the position methods share. The end of a drag arms a small state machine
 * that Tick moves from coasting through tweening to a selection. Selections travel over one
 * stream, with no id when the row leaves its resting place, and both followers handle them in
 * OnSelectionChanged.
 */
#include "ScenicLogic/Meta/ChapterSelectWindow/ChapterViewsScrollRectController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/StablePositionScrollView.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Meta::ChapterSelectWindow {

namespace {

using Chapters = CoreLogic::Chapters::ChaptersManager;
using Localizer = Localization::LocalizationManager;

// What a widget of the row was not given comes from `provider`.
template <class T>
void TakeUnlessGiven(CoreLogic::Container::IServiceProvider& provider, std::shared_ptr<T>& held) {
  // Only an empty pointer is filled, so a manager passed to Start wins over the provider's.
  if (!held) held = provider.GetService<T>();
}

// A translated text, in the current language's font.
void SetTranslatedLabel(const Engine::Ui::Element& owner, std::string_view path, std::string value,
                        const Localization::LocalizationManager* localization) {
  auto* text = Common::UI::WidgetAt<Engine::Ui::Text>(owner, path);
  if (text == nullptr) return;
  if (localization != nullptr) text->SetFont(localization->CurrentFontName());
  text->SetValue(std::move(value));
}

void Show(const Engine::Ui::Element& owner, std::string_view path, bool on) {
  if (Engine::Ui::Element* element = owner.Find(path)) element->SetActive(on);
}

// Without a localizer the key itself becomes the visible text.
std::string Translate(const Localizer* localization, const std::string& key) {
  return localization ? localization->GetTranslation(key) : key;
}

// The row named by `path` below the element's parent.
ChapterViewsScrollRectController* RowNear(const Engine::Ui::Element& owner, const std::string& path) {
  // An element without a parent serves as its own search root.
  const Engine::Ui::Element* parent = owner.Parent() ? owner.Parent() : &owner;
  return Common::UI::WidgetAt<ChapterViewsScrollRectController>(*parent, path);
}

}  // namespace

// --- ChapterViewController ---

void ChapterViewController::Inject(std::shared_ptr<Chapters> chapters,
                                   std::shared_ptr<Localizer> localization,
                                   std::shared_ptr<GameResources::AtlasSpritesResource> icons) {
  chapters_ = std::move(chapters);
  localization_ = std::move(localization);
  icons_ = std::move(icons);
  if (localization_)
    languageChanged_ = localization_->OnLocalizationChanged.Connect([this] { ActualizeChapterLengthText(); });
}

void ChapterViewController::SetChapterId(const std::string& id) {
  // Stored before the lookup because the update methods read chapterId_. An absent manager, an
  // unknown id and an unavailable chapter all end at the "ComingSoon" panel.
  chapterId_ = id;
  const auto* description = chapters_ ? chapters_->GetChapterDescriptionData(id) : nullptr;
  if (description != nullptr && description->IsAvailable()) {
    UpdateViews();
    return;
  }
  Show(Owner(), "Available", false);
  Show(Owner(), "ComingSoon", true);
}

void ChapterViewController::SetHighlightScale(float t) {
  // Maps 0 to 0.7 and 1 to 1.0; t = 0.5 gives 0.7 + 0.3 * 0.5 = 0.85. Values outside 0 to 1 are
  // clamped.
  const float scale = MinScale + (MaxScale - MinScale) * std::clamp(t, 0.0f, 1.0f);
  Owner().SetLocalScale({scale, scale, scale});
}

void ChapterViewController::UpdateViews() {
  Show(Owner(), "Available", true);
  Show(Owner(), "ComingSoon", false);
  UpdateLocationImage();
  UpdateBlockedView();
  ActualizeChapterLengthText();
  ActualizeChapterDescriptionText();
}

void ChapterViewController::UpdateBlockedView() {
  Show(Owner(), "Available/Locked", chapters_ && chapters_->IsChapterLocked(chapterId_));
}

void ChapterViewController::UpdateLocationImage() {
  // The location picture and the locked one are both the chapter's picture (the lock dims it); a chapter
  // the table lacks shows none.
  std::string sprite;
  // The result is ignored on purpose: the sprite is written either way, so a view reused for
  // another chapter does not keep the former picture.
  if (icons_) (void)icons_->TryGetSpriteById(chapterId_, sprite);
  for (const char* path : {"Available/Location", "Available/Locked"})
    if (auto* image = Common::UI::WidgetAt<Engine::Ui::Image>(Owner(), path)) image->SetSprite(sprite);
}

void ChapterViewController::ActualizeChapterLengthText() {
  // Inject connects the language callback before any id is set, so a language change may arrive
  // here with no chapter yet.
  if (chapterId_.empty() || chapterLengthTextLocalizeKey_.empty() || !chapters_) return;
  SetTranslatedLabel(Owner(), "Available/Length",
                     fmt::format("{} {}", Translate(localization_.get(), chapterLengthTextLocalizeKey_),
                                 chapters_->GetChapterStagesCount(chapterId_)),
                     localization_.get());
}

void ChapterViewController::ActualizeChapterDescriptionText() {
  const auto* description = chapters_ ? chapters_->GetChapterDescriptionData(chapterId_) : nullptr;
  if (description == nullptr) return;
  SetTranslatedLabel(Owner(), "Available/Description",
                     Translate(localization_.get(), description->Description), localization_.get());
}

// --- ChapterViewsScrollRectController ---

void ChapterViewsScrollRectController::Start(std::shared_ptr<Chapters> chapters,
                                             std::shared_ptr<Localizer> localization) {
  // Later calls are ignored together with their arguments. Tick and SetupChapterViews both call
  // Start with none, so a caller with its own managers must call it before either.
  if (started_) return;
  started_ = true;
  chapters_ = std::move(chapters);
  localization_ = std::move(localization);
  // Follows the two assignments because InjectServices fills only the managers still empty. It
  // also supplies resources_, which loading the picture table needs.
  Injection::ScenicInjector::Inject(*this);
  scrollRect_ = Owner().Get<Engine::Ui::ScrollArea>();
  template_ = Owner().Find(templatePath_);
  auto* notifier = Owner().Get<Common::UI::UiActionsNotifier>();
  if (template_ != nullptr) template_->SetActive(false);
  // One picture table for every view.
  if (const auto* model = template_ != nullptr ? template_->Get<ChapterViewController>() : nullptr;
      model != nullptr && !model->IconsResource().empty())
    if (resources_)
      icons_ = GameResources::AtlasSpritesResource::Load(*resources_, model->IconsResource(), log_.get());
  // Without any one of these the row neither reacts to scrolling nor snaps, and started_ stays
  // set, so the lookup is not tried again.
  if (scrollRect_ == nullptr || template_ == nullptr || notifier == nullptr) return;
  valueChanged_ = scrollRect_->OnValueChanged().Subscribe([this](const auto&) { OnScrollPositionChanged(); });
  dragEnd_ = notifier->OnDragEnd.Subscribe([this](const auto&) { OnDragEnd(); });
}

void ChapterViewsScrollRectController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  TakeUnlessGiven(provider, chapters_);
  TakeUnlessGiven(provider, localization_);
  resources_ = provider.GetService<Engine::Resources>();
  log_ = provider.GetService<Engine::Log>();
}

void ChapterViewsScrollRectController::SetupChapterViews() {
  Start();
  static const std::vector<std::string> kNone;
  SetupChapterViews(chapters_ ? chapters_->GetChapterIds(chapters_->CurrentMode()) : kNone);
}

// Views are pooled: missing ones are cloned, existing ones are refilled, and surplus ones are
// hidden rather than removed. View i shows ids[i], so chapterViews_ may be longer than
// chapterIds_, and code that pairs them must check both sizes.
void ChapterViewsScrollRectController::SetupChapterViews(const std::vector<std::string>& ids) {
  Start();
  Engine::Ui::Element* content = scrollRect_ ? scrollRect_->Content() : nullptr;
  if (content == nullptr || template_ == nullptr) return;
  chapterIds_ = ids;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (chapterViews_.size() < i + 1) {
      auto copy = template_->Clone();
      copy->SetName("Chapter" + std::to_string(i));
      Engine::Ui::Element& view = content->Adopt(std::move(copy));
      if (auto* controller = view.Get<ChapterViewController>()) {
        controller->Inject(chapters_, localization_, icons_);
        controller->SetHighlightScale(0.0f);
      }
      // The content element owns the view after Adopt; this list only points to it.
      chapterViews_.push_back(&view);
    }
    Engine::Ui::Element& view = *chapterViews_[i];
    if (auto* controller = view.Get<ChapterViewController>()) controller->SetChapterId(ids[i]);
    // Needed for new clones, whose template is inactive, and for views hidden by an earlier,
    // shorter list.
    view.SetActive(true);
  }
  for (size_t i = ids.size(); i < chapterViews_.size(); ++i) chapterViews_[i]->SetActive(false);

  const Engine::Ui::Element* viewport = scrollRect_->Viewport();
  const float viewportWidth = viewport ? viewport->Size().x : 0.0f;
  // Returns before ids.size() - 1 could wrap around, and the zero range makes every normalised
  // position 0.
  if (ids.empty()) {
    minAbsScrollPosition_ = absScrollPositionRange_ = 0.0f;
    return;
  }
  const Engine::Ui::Element& first = *chapterViews_.front();
  const Engine::Ui::Element& last = *chapterViews_[ids.size() - 1];
  // The margin centres the first view. With a viewport of 1000 and three views 600 wide, x starts
  // at 200, the left edges are 200, 800 and 1400, and the content becomes 2000 + 200 = 2200 wide.
  float x = (viewportWidth - first.Size().x) / 2.0f;
  for (Engine::Ui::Element* view : chapterViews_) {
    if (!view->ActiveSelf()) continue;
    // The anchored position refers to the pivot, so the pivot's share of the width is added to the
    // left edge; with a pivot of 0.5 the views above stand at 500, 1100 and 1700.
    view->SetAnchoredPosition({x + view->Size().x * view->Pivot().x, view->AnchoredPosition().y});
    x += view->Size().x;
  }
  content->SetSizeDelta({x + (viewportWidth - last.Size().x) / 2.0f, content->Size().y});
  // In the same example the minimum is 500 and the range 1200, which equals the scroll travel of
  // 2200 - 1000. That match is what lets a normalised scroll position be compared with view
  // positions.
  minAbsScrollPosition_ = PositionOf(first);
  absScrollPositionRange_ = PositionOf(last) - minAbsScrollPosition_;
  // The layout may have moved views without any scrolling, so the highlights are computed afresh.
  OnScrollPositionChanged();
}

float ChapterViewsScrollRectController::PositionOf(const Engine::Ui::Element& view) {
  return view.AnchoredPosition().x;
}

float ChapterViewsScrollRectController::GetNormScrollPosition(float absolutePosition) const {
  // The range is zero with a single view or none; this avoids dividing by it.
  if (absScrollPositionRange_ == 0.0f) return 0.0f;
  return (absolutePosition - minAbsScrollPosition_) / absScrollPositionRange_;
}

float ChapterViewsScrollRectController::GetNormScrollPosition(const Engine::Ui::Element& view) const {
  return GetNormScrollPosition(PositionOf(view));
}

float ChapterViewsScrollRectController::AbsoluteScrollPosition() const {
  const float norm = scrollRect_ ? scrollRect_->NormalizedPosition().x : 0.0f;
  // The inverse of GetNormScrollPosition: with a minimum of 500 and a range of 1200, a scroll of
  // 0.5 means 1100.
  return minAbsScrollPosition_ + absScrollPositionRange_ * norm;
}

std::pair<Engine::Ui::Element*, float> ChapterViewsScrollRectController::QueryClosestView() const {
  const float current = AbsoluteScrollPosition();
  Engine::Ui::Element* closest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (Engine::Ui::Element* view : chapterViews_) {
    const float distance = std::abs(PositionOf(*view) - current);
    if (distance < best) {  // strict: on a tie the earlier view stays
      best = distance;
      closest = view;
    }
  }
  return {closest, closest ? GetNormScrollPosition(*closest) : 0.0f};
}

void ChapterViewsScrollRectController::SelectChapterViewInstantly(const std::string& chapterId) {
  // An id not in the row changes nothing, and of duplicate ids the first one is taken.
  for (size_t i = 0; i < chapterViews_.size() && i < chapterIds_.size(); ++i)
    if (chapterIds_[i] == chapterId) {
      SelectChapterViewInstantly(*chapterViews_[i]);
      return;
    }
}

void ChapterViewsScrollRectController::SelectChapterViewInstantly(Engine::Ui::Element& view) {
  // Set before the scroll area moves. Its change callback compares the new position with this one,
  // and against the old value it would report the selection as dropped.
  stableAbsScrollPosition_ = PositionOf(view);
  std::optional<std::string> id;
  for (size_t i = 0; i < chapterViews_.size(); ++i)
    if (chapterViews_[i] == &view && i < chapterIds_.size()) id = chapterIds_[i];
  if (scrollRect_) scrollRect_->SetHorizontalNormalizedPosition(GetNormScrollPosition(view));
  selectedViewChapterId_ = id;
  OnScrollPositionChanged();
  // Emitted even when the same chapter is selected again, so subscribers must tolerate repeats.
  onViewSelectionChanged_.Emit(selectedViewChapterId_);
}

void ChapterViewsScrollRectController::OnScrollPositionChanged() {
  const float current = AbsoluteScrollPosition();
  // A selection drops once the row is 10 or more away from its resting place. During coasting and
  // snapping the check is off, so the snap's own movement does not drop it.
  if (!isFinishingScrollingNow_ && selectedViewChapterId_ &&
      std::abs(current - stableAbsScrollPosition_) >= SmallBiasFromStablePosition) {
    selectedViewChapterId_.reset();
    onViewSelectionChanged_.Emit(std::nullopt);
  }
  for (Engine::Ui::Element* view : chapterViews_) {
    // The highlight falls linearly with distance: 0 away gives 1, 350 gives 0.5, and 700 or more
    // gives 0.
    const float d = std::abs(PositionOf(*view) - current);
    if (auto* controller = view->Get<ChapterViewController>())
      controller->SetHighlightScale(
          std::clamp(1.0f - std::min(d / DistanceToFullyUnHighlightView, 1.0f), 0.0f, 1.0f));
  }
}

void ChapterViewsScrollRectController::OnDragEnd() {
  // Further drag ends are ignored until the running coast or snap has finished.
  if (isFinishingScrollingNow_) return;
  isFinishingScrollingNow_ = true;
  snap_ = Snap::Coasting;
}

void ChapterViewsScrollRectController::Tick(float seconds) {
  if (!started_) Start();
  if (snap_ == Snap::None || scrollRect_ == nullptr) return;
  if (snap_ == Snap::Coasting) {
    // Coasting goes on, tick after tick, until the horizontal speed is 400 or less in either
    // direction.
    if (std::abs(scrollRect_->Velocity().x) > SmallScrollingVelocity) return;
    scrollRect_->SetVelocity({0.0f, 0.0f});
    const auto [view, norm] = QueryClosestView();
    // The flag must be cleared here too, or every later drag end would be ignored.
    if (view == nullptr) {
      snap_ = Snap::None;
      isFinishingScrollingNow_ = false;
      return;
    }
    snapTarget_ = view;
    // The tween runs in normalised positions from wherever the coast stopped; its first step comes
    // with the next Tick.
    snapFrom_ = scrollRect_->NormalizedPosition().x;
    snapTo_ = norm;
    snapElapsed_ = 0.0;
    snap_ = Snap::Tweening;
    return;
  }
  snapElapsed_ += seconds;
  const double t = std::min(snapElapsed_ / ScrollToClosestViewDuration, 1.0);
  // Eases out, fast at first and slow at the end: after 0.1 of the 0.2 seconds t is 0.5 and 0.75
  // of the way is done.
  const double eased = 1.0 - (1.0 - t) * (1.0 - t);
  scrollRect_->SetVelocity({0.0f, 0.0f});
  scrollRect_->SetHorizontalNormalizedPosition(snapFrom_ + (snapTo_ - snapFrom_) * static_cast<float>(eased));
  if (t < 1.0) return;
  snap_ = Snap::None;
  // Puts the row exactly on the target and announces it. The finishing flag is cleared only
  // afterwards, so scroll callbacks raised by this call cannot drop the selection.
  SelectChapterViewInstantly(*snapTarget_);
  isFinishingScrollingNow_ = false;
}

// --- SelectButtonController ---

void SelectButtonController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  TakeUnlessGiven(provider, chapters_);
  TakeUnlessGiven(provider, localization_);
}

void SelectButtonController::Start(std::shared_ptr<Chapters> chapters,
                                   std::shared_ptr<Localizer> localization) {
  if (started_) return;
  started_ = true;
  chapters_ = std::move(chapters);
  localization_ = std::move(localization);
  Injection::ScenicInjector::Inject(*this);
  if (auto* row = RowNear(Owner(), rowPath_))
    selection_ = row->OnViewSelectionChanged().Subscribe(
        [this](const std::optional<std::string>& id) { OnSelectionChanged(id); });
  if (localization_)
    languageChanged_ = localization_->OnLocalizationChanged.Connect([this] { UpdateMessage(); });
}

void SelectButtonController::Tick(float) {
  if (!started_) Start();
}

void SelectButtonController::OnSelectionChanged(const std::optional<std::string>& chapterId) {
  // A dropped selection or an unknown chapter leaves the button, the message and the remembered id
  // as they were.
  if (!chapterId || !chapters_ || !chapters_->ChapterExists(*chapterId)) return;
  chapterId_ = *chapterId;
  const auto* description = chapters_->GetChapterDescriptionData(chapterId_);
  const bool available = description != nullptr && description->IsAvailable();
  // The session's own chapter, reached through the world's teleport before it opened, is played on.
  const bool locked = chapters_->IsChapterLocked(chapterId_) && chapterId_ != chapters_->CurrentChapter();
  // At most one of the two shows: the button for an open chapter, the message for a locked one,
  // and neither for an unavailable one.
  Show(Owner(), buttonPath_, available && !locked);
  Show(Owner(), messagePath_, available && locked);
  UpdateMessage();
}

void SelectButtonController::UpdateMessage() {
  if (chapterId_.empty() || !chapters_ || messagePath_.empty() || cantSelectTextLocalizeKey_.empty()) return;
  std::string message;
  try {
    // The translated text is itself the format, known only at run time, hence fmt::runtime. Its
    // argument is the preceding serial number: locked chapter 3 passes 2.
    message = fmt::format(fmt::runtime(Translate(localization_.get(), cantSelectTextLocalizeKey_)),
                          chapters_->GetChapterSerialNumber(chapterId_) - 1);
  } catch (const fmt::format_error&) {
    message.clear();  // a faulty format shows nothing
  }
  SetTranslatedLabel(Owner(), messagePath_, std::move(message), localization_.get());
}

// --- TitleBannerController ---

void TitleBannerController::AfterJsonRead() {
  // Zero is allowed and makes the banner jump to its end scale, since Tick then skips the
  // division.
  animationDuration_ = std::clamp(animationDuration_, 0.0f, 10.0f);
}

void TitleBannerController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  TakeUnlessGiven(provider, chapters_);
  TakeUnlessGiven(provider, localization_);
}

void TitleBannerController::Start(std::shared_ptr<Chapters> chapters,
                                  std::shared_ptr<Localizer> localization) {
  if (started_) return;
  started_ = true;
  chapters_ = std::move(chapters);
  localization_ = std::move(localization);
  Injection::ScenicInjector::Inject(*this);
  if (auto* row = RowNear(Owner(), rowPath_))
    selection_ = row->OnViewSelectionChanged().Subscribe(
        [this](const std::optional<std::string>& id) { OnSelectionChanged(id); });
  if (localization_)
    languageChanged_ = localization_->OnLocalizationChanged.Connect([this] {
      // Only the text changes with the language; a running tween goes on and a hidden banner is
      // not brought back.
      if (prevChapterId_ && chapters_ && chapters_->GetChapterDescriptionData(*prevChapterId_) != nullptr)
        SetText(*prevChapterId_);
    });
}

float TitleBannerController::BannerScale() const {
  return Owner().LocalScale().x;
}

void TitleBannerController::OnSelectionChanged(const std::optional<std::string>& chapterId) {
  const auto* description =
      chapterId && chapters_ ? chapters_->GetChapterDescriptionData(*chapterId) : nullptr;
  // No selection, an unknown chapter and an empty title all hide the banner.
  const bool hasTitle = description != nullptr && !description->Title.empty();
  if (!hasTitle) {
    from_ = 1.0f;  // the hide always starts from full size
    to_ = 0.0f;
    tweening_ = true;
    elapsed_ = 0.0;
  } else if (chapterId != prevChapterId_) {
    // Reached only when the chapter differs from the last one, so a repeated selection does not
    // replay the growth.
    SetText(*chapterId);
    from_ = 0.0f;
    to_ = 1.0f;
    tweening_ = true;
    elapsed_ = 0.0;
  }
  // Stored for a dropped selection too, so that choosing the same chapter again counts as a change
  // and grows the banner.
  prevChapterId_ = chapterId;
  // Applies the starting scale at once instead of leaving the old one until the next Tick.
  if (tweening_) Tick(0.0f);
}

void TitleBannerController::SetText(const std::string& chapterId) {
  const auto* description = chapters_ ? chapters_->GetChapterDescriptionData(chapterId) : nullptr;
  // An available chapter reads like "3. Title"; one that has a title but is not available gets the
  // coming-soon text instead.
  if (description != nullptr && description->IsAvailable())
    SetTranslatedLabel(Owner(), textPath_,
                       fmt::format("{}. {}", chapters_->GetChapterSerialNumber(chapterId),
                                   Translate(localization_.get(), description->Title)),
                       localization_.get());
  else
    SetTranslatedLabel(Owner(), textPath_, Translate(localization_.get(), "Window_chapter_comming_soon"),
                       localization_.get());
}

void TitleBannerController::Tick(float seconds) {
  if (!started_) Start();
  if (!tweening_) return;
  elapsed_ += seconds;
  // Progress stops at 1, so a long tick lands on to_ without overshooting.
  const double t = animationDuration_ > 0.0f ? std::min(elapsed_ / animationDuration_, 1.0) : 1.0;
  const float scale = from_ + (to_ - from_) * static_cast<float>(t);
  Owner().SetLocalScale({scale, scale, 1.0f});
  if (t >= 1.0) tweening_ = false;
}

}  // namespace TW::RH::ScenicLogic::Meta::ChapterSelectWindow
