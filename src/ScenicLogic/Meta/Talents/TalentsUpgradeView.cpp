/*
 * Runs the result shown after a talent upgrade, from wiring through appearance to closing.
 * Initialize fetches the services and leaves the view hidden; Show then reads the talent, fills in
 * the texts and starts the appearance sequence, whose completion makes the close button
 * interactable. That button's interactable flag is the record of whether closing is allowed, and
 * both the tap and the back key consult it through CanClose. Close hides the view and hands
 * control back through the callback given to Show. Initialize has to come before Show, which
 * returns at once while there is no talent manager.
 */
#include "ScenicLogic/Meta/Talents/TalentsUpgradeView.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/Talents/TalentTexts.h"

namespace TW::RH::ScenicLogic::Meta::Talents {

using Engine::Tasks::TimeKind;
using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;
using TW::RH::Common::Vector2;

namespace {

// The fallback replaces the pair as a whole: [10, "a"] gives the fallback, not a half-read vector.
// Entries past the second are ignored, so [10, 20, 5] gives (10, 20).
Vector2 ReadVector2(const nlohmann::json& value, Vector2 fallback) {
  if (!value.is_array() || value.size() < 2 || !value[0].is_number() || !value[1].is_number())
    return fallback;
  return {value[0].get<float>(), value[1].get<float>()};
}

}  // namespace

TalentsUpgradeView::~TalentsUpgradeView() {
  // The callback is dropped without being called, so destroying an open view does not report it as
  // closed. The sequence's completion handler captures this, so the sequence must not outlive the
  // view.
  onClosedCallback_ = nullptr;
  sequence_.Kill(false);
  glowingTween_.Kill(false);
}

void TalentsUpgradeView::Read(const nlohmann::json& fields) {
  // A missing or non-array field keeps the current list, while an empty array clears it.
  if (const auto it = fields.find("appearingElements"); it != fields.end() && it->is_array()) {
    appearingElements_.clear();
    for (const auto& item : *it) {
      if (!item.is_object()) continue;
      AppearingElement element;
      element.element = item.value("element", std::string());
      if (const auto offset = item.find("positionOffset"); offset != item.end())
        element.positionOffset = ReadVector2(*offset, element.positionOffset);
      // Missing keys keep the struct's defaults: an item with only "element" gets duration 0.3,
      // start scale 0.5 and no delay.
      element.animDuration = item.value("animDuration", element.animDuration);
      element.startScale = item.value("startScale", element.startScale);
      element.animDelay = item.value("animDelay", element.animDelay);
      appearingElements_.push_back(std::move(element));
    }
  }
}

void TalentsUpgradeView::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  talentManager_ = provider.GetService<CoreLogic::Talents::TalentManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  resources_ = provider.GetService<Engine::Resources>();
  // Over the grid, the result is the first to answer the back key; before it can close, the key does
  // nothing rather than closing the window under it.
  if (const auto ui = provider.GetService<Engine::Ui::UiSystem>())
    back_ = ui->Events().TakeBack([this] { return &Owner(); },
                                  [this] {
                                    if (!IsShown()) return false;
                                    if (CanClose()) Close();
                                    return true;
                                  });
}

void TalentsUpgradeView::Initialize(const std::string& sprites,
                                    const Battle::UI::WindowManagement::Windows::TalentsScreen& screen) {
  // Only the address is kept, so the screen's settings must stay alive for as long as SetTexts can
  // run.
  colors_ = &screen.ColorSettings();
  // Injection comes before the rest because the icon load needs resources_ and SetShown below
  // needs eventManager_.
  Injection::ScenicInjector::Inject(*this);
  if (resources_ && !sprites.empty())
    if (auto table = resources_->Load<GameResources::AtlasSpritesResource>(sprites))
      icons_ = std::make_shared<GameResources::AtlasSpritesResource>(std::move(*table));
  if (auto* button = WidgetAt<Engine::Ui::Button>(Owner(), backgroundCloseButton_)) {
    click_ = button->OnClick().Subscribe([this] {
      if (CanClose()) Close();
    });
    // Keeps CanClose false until OnAppeared enables the button.
    button->SetInteractable(false);
  }
  // Takes the same path as closing, so an unblock event is pushed here too.
  SetShown(false);
}

bool TalentsUpgradeView::IsShown() const {
  return Owner().ActiveSelf();
}

// Without a button at the configured path this stays false, since its flag is what says the
// appearance has finished.
bool TalentsUpgradeView::CanClose() const {
  const auto* button = WidgetAt<Engine::Ui::Button>(Owner(), backgroundCloseButton_);
  return IsShown() && button != nullptr && button->Interactable();
}

// Keeps the element's active flag, its canvas group and the page scroll block in step. Without an
// event manager the first two still change. The method can be const because it changes the element
// and not the view's own fields.
void TalentsUpgradeView::SetShown(bool shown) const {
  Owner().SetActive(shown);
  if (auto* group = Owner().Get<Engine::Ui::CanvasGroup>()) {
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
  }
  if (!eventManager_) return;
  if (shown) {
    eventManager_->PushEvent(Meta_BlockPageScrollEvent{.HideScroll = false});
  } else {
    eventManager_->PushEvent(Meta_UnblockPageScrollEvent{});
  }
}

void TalentsUpgradeView::Show(CoreLogic::Talents::TalentType type, std::function<void()> completed) {
  if (!talentManager_) return;
  talentLevel_ = talentManager_->GetTalentLevel(type);
  talentData_ = talentManager_->GetTalentData(type);
  // Both guards come before the callback is stored: when there is no manager or no data for the
  // type, completed is not called and the view's visibility does not change.
  if (talentData_ == nullptr) return;
  onClosedCallback_ = std::move(completed);
  SetShown(true);
  SetTexts();
  // Hides the prompt for the length of the appearance; OnAppeared raises its alpha again.
  if (auto* label = WidgetAt<Engine::Ui::Text>(Owner(), clickToContinue_)) label->SetAlpha(0.0f);
  // The title is laid out with its new text before StartAppearance samples positions, because
  // those samples become the tweens' targets.
  if (Engine::Ui::Element* title = ElementAt(Owner(), title_)) Engine::Ui::ForceRebuild(*title);
  StartAppearance();
}

// Dereferences talentData_ unchecked; Show guarantees it is set before calling this.
void TalentsUpgradeView::SetTexts() const {
  const Localization::LocalizationManager* localization = localization_.get();
  const std::string font = localization ? localization->CurrentFontName() : std::string();
  const auto write = [&](const std::string& path, const std::string& text) {
    if (auto* label = WidgetAt<Engine::Ui::Text>(Owner(), path)) {
      label->SetFont(font);
      label->SetValue(text);
    }
  };
  const CoreLogic::Talents::TalentBase& talent = *talentData_;
  write(title_, Translate(localization, talent.LocalizationKeyName()));
  // The background keeps its present sprite when the settings hold no entry for this talent type.
  if (auto* background = WidgetAt<Engine::Ui::Image>(Owner(), slotBackground_))
    if (const auto* setting = colors_ ? colors_->GetSetting(talent.Type()) : nullptr)
      background->SetSprite(setting->Background());
  write(slotLevel_, LevelCaption(localization, talent, talentLevel_));
  if (auto* icon = WidgetAt<Engine::Ui::Image>(Owner(), slotIcon_))
    icon->SetSprite(TalentSprite(icons_.get(), talent.Type()));

  write(description_, Translate(localization, talent.LocalizationKeyInfoUpgrade()));
  // Talents without displayable values have the arrow and both numbers disabled, and the early
  // return leaves their old text unwritten.
  const bool values = talent.ShowOnUpgradeScreen();
  if (auto* arrow = WidgetAt<Engine::Ui::Image>(Owner(), arrow_)) arrow->SetEnabled(values);
  auto* oldValue = WidgetAt<Engine::Ui::Text>(Owner(), oldValue_);
  auto* newValue = WidgetAt<Engine::Ui::Text>(Owner(), newValue_);
  if (oldValue) oldValue->SetEnabled(values);
  if (newValue) newValue->SetEnabled(values);
  if (!values) return;
  // talentLevel_ is the level after the upgrade, so the old value belongs to the level below: at
  // level 5 the pair shows the values of levels 4 and 5.
  write(oldValue_, FormattedValue(talent, talentLevel_ - 1));
  write(newValue_, FormattedValue(talent, talentLevel_));
}

void TalentsUpgradeView::StartAppearance() {
  auto* close = WidgetAt<Engine::Ui::Button>(Owner(), backgroundCloseButton_);
  // Closing is locked before anything moves, so a repeated Show also has to wait for its own
  // appearance to finish.
  if (close) close->SetInteractable(false);
  sequence_.Kill(false);
  glowingTween_.Kill(false);
  // With no tween manager the parts stay at their authored places, and OnAppeared runs at once so
  // that the view can still be closed.
  if (!tweens_) {
    OnAppeared();
    return;
  }
  Engine::Tween::TweenManager& tweens = *tweens_;
  sequence_ = tweens.CreateSequence();
  // Each part is inserted at its own delay, so parts overlap instead of queueing. With delays 0
  // and 0.2 and durations of 0.3, the motion ends at 0.5; the default pause of 0.4 then puts
  // OnAppeared at 0.9.
  for (const AppearingElement& appearing : appearingElements_) {
    Engine::Ui::Element* element = ElementAt(Owner(), appearing.element);
    if (element == nullptr) continue;
    if (auto* group = element->Get<Engine::Ui::CanvasGroup>()) {
      group->SetAlpha(0.0f);
      sequence_.Insert(appearing.animDelay, Engine::Ui::Fade(tweens, *group, 1.0f, appearing.animDuration));
    }
    // The authored scale is read before it is overwritten, as it is the tween's end value. Only
    // its y component is passed on, so parts are expected to be scaled uniformly.
    const Vector3 scale = element->LocalScale();
    element->SetLocalScale(Vector3(appearing.startScale));
    sequence_.Insert(appearing.animDelay,
                     Engine::Ui::Scale(tweens, *element, scale.y, appearing.animDuration));
    // The present position is the destination and the offset only shifts the start: a part at (0,
    // 100) with offset (0, -50) starts at (0, 50) and returns to (0, 100).
    const Vector2 target = element->AnchoredPosition();
    element->SetAnchoredPosition(target + appearing.positionOffset);
    sequence_.Insert(appearing.animDelay,
                     Engine::Ui::AnchorMove(tweens, *element, target, appearing.animDuration));
  }
  sequence_.AppendInterval(afterWindowAnimDelay_);
  sequence_.OnComplete([this] { OnAppeared(); });
  // Real time: the result reads the same whatever the battle's time scale.
  sequence_.SetUpdate(TimeKind::Real);
}

void TalentsUpgradeView::OnAppeared() {
  if (auto* label = WidgetAt<Engine::Ui::Text>(Owner(), clickToContinue_); label && tweens_) {
    // The glow starts at the low alpha and swings between the two limits: by default 0.2 to 0.7 in
    // 0.7, then back. It has no end of its own, so Close and the destructor kill it.
    label->SetAlpha(minAlpha_);
    glowingTween_ = Engine::Ui::Fade(*tweens_, *label, maxAlpha_, glowPeriod_)
                        .SetLoops(-1, Engine::Tween::LoopType::Yoyo)
                        .SetUpdate(TimeKind::Real);
  }
  if (auto* close = WidgetAt<Engine::Ui::Button>(Owner(), backgroundCloseButton_))
    close->SetInteractable(true);
}

void TalentsUpgradeView::Close() {
  SetShown(false);
  // The member is emptied before the call, so a callback that reaches Close again cannot run
  // twice. The view is already hidden by then, and IsShown is false for the callback.
  if (auto closed = std::exchange(onClosedCallback_, nullptr)) closed();
  glowingTween_.Kill(false);
  sequence_.Kill(false);
}

}  // namespace TW::RH::ScenicLogic::Meta::Talents
