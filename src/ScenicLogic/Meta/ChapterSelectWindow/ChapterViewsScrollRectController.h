// The hub's chapter row: one view per chapter of the mode in use, laid out in a horizontal scroll area
// so that the first and the last view can sit in the viewport's middle. After a drag the row coasts
// until it is slow, then snaps to the view nearest the middle and selects it. Put it beside the
// ScrollArea and a UiActionsNotifier; "template" is the path of an inactive view below the content.
//   {"type": "ChapterViewsScrollRectController", "template": "Content/Template"}
// SelectButtonController and TitleBannerController follow its selection.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Chapters {
class ChaptersManager;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::Engine {
class Log;
class Resources;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Ui {
class Element;
class ScrollArea;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Meta::ChapterSelectWindow {

// One chapter's view; its scale grows towards the row's middle.
// Paths below it: "Available", "ComingSoon" (panels), "Available/Location", "Available/Locked"
// (pictures), "Available/Length" (a text) and "Available/Description" (a localised text). Its
// "iconsResource" names the picture table (an icon table under content/) looked up by chapter id.
// The length label follows language changes.
class ChapterViewController final : public Engine::Ui::WidgetOf<ChapterViewController> {
 public:
  static constexpr const char* kTypeName = "ChapterViewController";
  static constexpr float MinScale = 0.7f;
  static constexpr float MaxScale = 1.0f;

  ChapterViewController() = default;
  // A copy listens to language changes once it is injected.
  ChapterViewController(const ChapterViewController&) = default;

  // `icons` is the picture table (none: no pictures).
  void Inject(std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters,
              std::shared_ptr<Localization::LocalizationManager> localization,
              std::shared_ptr<GameResources::AtlasSpritesResource> icons = nullptr);
  [[nodiscard]] const std::string& IconsResource() const { return iconsResource_; }
  [[nodiscard]] const std::string& ChapterId() const { return chapterId_; }
  void SetChapterId(const std::string& id);
  void SetHighlightScale(float t);
  void UpdateViews();
  void UpdateBlockedView();
  void UpdateLocationImage();
  void ActualizeChapterLengthText();
  void ActualizeChapterDescriptionText();
  void Read(const nlohmann::json& fields) override;

 private:
  std::string chapterLengthTextLocalizeKey_ = "Window_chapter_length";
  std::string iconsResource_;
  Engine::Ui::Fresh<std::string> chapterId_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Chapters::ChaptersManager>> chapters_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<GameResources::AtlasSpritesResource>> icons_;
  Engine::Ui::Fresh<Connection> languageChanged_;
};

class ChapterViewsScrollRectController final : public Engine::Ui::WidgetOf<ChapterViewsScrollRectController>,
                                               public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "ChapterViewsScrollRectController";
  static constexpr float DistanceToFullyUnHighlightView = 700.0f;
  static constexpr float SmallScrollingVelocity = 400.0f;
  static constexpr double ScrollToClosestViewDuration = 0.2;
  static constexpr float SmallBiasFromStablePosition = 10.0f;

  ChapterViewsScrollRectController() = default;
  // A copy takes its own scroll area and views when it starts.
  ChapterViewsScrollRectController(const ChapterViewsScrollRectController&) = default;

  // Takes the managers (the application root's unless given) and subscribes, once.
  void Start(std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters = nullptr,
             std::shared_ptr<Localization::LocalizationManager> localization = nullptr);
  // Takes the managers Start was not given, and the content for the views' pictures.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // The chapters of the mode in use.
  void SetupChapterViews();
  // Builds the row for these ids (SetupChapterViews passes the mode's).
  void SetupChapterViews(const std::vector<std::string>& ids);
  void SelectChapterViewInstantly(const std::string& chapterId);
  void SelectChapterViewInstantly(Engine::Ui::Element& view);

  [[nodiscard]] float GetNormScrollPosition(float absolutePosition) const;
  [[nodiscard]] float GetNormScrollPosition(const Engine::Ui::Element& view) const;
  [[nodiscard]] float AbsoluteScrollPosition() const;
  // The closest view (none without views) and its normalised position.
  [[nodiscard]] std::pair<Engine::Ui::Element*, float> QueryClosestView() const;
  [[nodiscard]] const std::optional<std::string>& SelectedViewChapterId() const {
    return selectedViewChapterId_;
  }
  [[nodiscard]] bool IsFinishingScrollingNow() const { return isFinishingScrollingNow_; }
  [[nodiscard]] float ScrollRange() const { return absScrollPositionRange_; }
  [[nodiscard]] const std::vector<Engine::Ui::Element*>& ChapterViews() const { return chapterViews_; }
  [[nodiscard]] Engine::Ui::ScrollArea* ScrollRect() const { return scrollRect_; }

  // The drag ended: coast, then snap (ignored while a snap runs).
  void OnDragEnd();

  [[nodiscard]] Engine::Ui::Stream<std::optional<std::string>>& OnViewSelectionChanged() {
    return onViewSelectionChanged_;
  }

  void Tick(float seconds) override;
  void Read(const nlohmann::json& fields) override;

 private:
  enum class Snap { None, Coasting, Tweening };
  void OnScrollPositionChanged();
  [[nodiscard]] static float PositionOf(const Engine::Ui::Element& view);

  std::string templatePath_ = "Content/Template";
  Engine::Ui::Fresh<bool> started_ = false;
  Engine::Ui::Fresh<Engine::Ui::ScrollArea*> scrollRect_ = nullptr;
  Engine::Ui::Fresh<Engine::Ui::Element*> template_ = nullptr;
  Engine::Ui::Fresh<std::vector<Engine::Ui::Element*>> chapterViews_;
  Engine::Ui::Fresh<std::vector<std::string>> chapterIds_;
  Engine::Ui::Fresh<bool> isFinishingScrollingNow_ = false;
  Engine::Ui::Fresh<Snap> snap_ = Snap::None;
  Engine::Ui::Fresh<double> snapElapsed_ = 0.0;
  Engine::Ui::Fresh<float> snapFrom_ = 0.0f;
  Engine::Ui::Fresh<float> snapTo_ = 0.0f;
  Engine::Ui::Fresh<Engine::Ui::Element*> snapTarget_ = nullptr;
  Engine::Ui::Fresh<float> minAbsScrollPosition_ = 0.0f;
  Engine::Ui::Fresh<float> absScrollPositionRange_ = 0.0f;
  Engine::Ui::Fresh<float> stableAbsScrollPosition_ = 0.0f;
  Engine::Ui::Fresh<std::optional<std::string>> selectedViewChapterId_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Chapters::ChaptersManager>> chapters_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<GameResources::AtlasSpritesResource>> icons_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Resources>> resources_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Log>> log_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> valueChanged_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> dragEnd_;
  Engine::Ui::Stream<std::optional<std::string>> onViewSelectionChanged_;
};

// Shows the select button ("button") for an open chapter and the message ("message") for a locked one.
//   {"type": "SelectButtonController", "row": "../Row", "button": "Play", "message": "Locked",
//    "cantSelectTextLocalizeKey": "Window_chapter_locked"}
class SelectButtonController final : public Engine::Ui::WidgetOf<SelectButtonController>,
                                     public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "SelectButtonController";
  SelectButtonController() = default;
  // A copy takes its own managers and row when it starts.
  SelectButtonController(const SelectButtonController& other)
      : WidgetOf(other),
        rowPath_(other.rowPath_),
        buttonPath_(other.buttonPath_),
        messagePath_(other.messagePath_),
        cantSelectTextLocalizeKey_(other.cantSelectTextLocalizeKey_) {}
  void Start(std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters = nullptr,
             std::shared_ptr<Localization::LocalizationManager> localization = nullptr);
  // Takes the managers Start was not given.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnSelectionChanged(const std::optional<std::string>& chapterId);
  [[nodiscard]] const std::string& ChapterId() const { return chapterId_; }
  // The locked message of the remembered chapter, in the current language.
  void UpdateMessage();
  void Tick(float seconds) override;
  void Read(const nlohmann::json& fields) override;

 private:
  std::string rowPath_, buttonPath_, messagePath_;
  std::string cantSelectTextLocalizeKey_;
  std::string chapterId_;
  bool started_ = false;
  std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  Engine::Ui::Subscription selection_;
  Connection languageChanged_;
};

// The selected chapter's title, growing in when a chapter is selected and shrinking away when the
// selection drops. Its element is the banner; "text" the label below it.
class TitleBannerController final : public Engine::Ui::WidgetOf<TitleBannerController>,
                                    public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "TitleBannerController";
  TitleBannerController() = default;
  // A copy takes its own managers and row when it starts.
  TitleBannerController(const TitleBannerController& other)
      : WidgetOf(other),
        rowPath_(other.rowPath_),
        textPath_(other.textPath_),
        animationDuration_(other.animationDuration_) {}
  void Start(std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters = nullptr,
             std::shared_ptr<Localization::LocalizationManager> localization = nullptr);
  // Takes the managers Start was not given.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnSelectionChanged(const std::optional<std::string>& chapterId);
  // 1 while shown, 0 while hidden, between while it animates.
  [[nodiscard]] float BannerScale() const;
  void Tick(float seconds) override;
  void Read(const nlohmann::json& fields) override;

 private:
  void SetText(const std::string& chapterId);
  std::string rowPath_, textPath_ = "Text";
  float animationDuration_ = 0.3f;
  std::optional<std::string> prevChapterId_;
  // The running tween: from, to, elapsed.
  bool tweening_ = false;
  float from_ = 0.0f, to_ = 0.0f;
  double elapsed_ = 0.0;
  bool started_ = false;
  std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  Engine::Ui::Subscription selection_;
  Connection languageChanged_;
};

}  // namespace TW::RH::ScenicLogic::Meta::ChapterSelectWindow
