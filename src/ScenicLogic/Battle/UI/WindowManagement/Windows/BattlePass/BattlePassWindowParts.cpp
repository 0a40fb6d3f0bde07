/*
 * Fills the separate parts of the battle pass window: title, progress bar, level numbers with
 * their marker, additional rewards and the notice about a notable reward. Each controller keeps
 * raw pointers to elements of the view and owns none of them, so the view must outlive it. The
 * window pushes values in through the Set and Setup methods; the additional rewards answer through
 * signals, while the notice drives the track's scroll area itself. Text goes through one helper,
 * so labels get the localization's font along with their value.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassWindowParts.h"

#include <cmath>

#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/BattlePass/BattlePassReward.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferViews.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/GameResources/CommonResources.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass {

using Offers::FontOf;
using Offers::TranslateOr;

namespace {

// Accepts null so that the result of a Find can be passed on directly.
Engine::Ui::Text* TextOf(Engine::Ui::Element* element) {
  return element != nullptr ? element->Get<Engine::Ui::Text>() : nullptr;
}

void Write(Engine::Ui::Element* element, const std::string& value,
           const Localization::LocalizationManager* localization) {
  Offers::SetLabel(TextOf(element), value, FontOf(localization));
}

}  // namespace

// ---- title

BattlePassTitleController::BattlePassTitleController(Engine::Ui::Element* title, Engine::Ui::Element* name,
                                                     std::string titleLocalizationKey,
                                                     Localization::LocalizationManager* localization)
    : title_(title),
      name_(name),
      titleLocalizationKey_(std::move(titleLocalizationKey)),
      localization_(localization) {}

// Here the translated title carries a placeholder that takes the number, unlike the overload with
// a name, which appends it.
void BattlePassTitleController::Set(int32_t seasonNumber) {
  Write(title_,
        Localization::LocalizationManager::Format(TranslateOr(localization_, titleLocalizationKey_),
                                                  {std::to_string(seasonNumber)}),
        localization_);
}

// The number is joined after a space, so the translated title should hold no placeholder: "Season"
// and 7 give "Season 7". The name is itself a localization key, and a layout without a name
// element shows the title alone.
void BattlePassTitleController::Set(int32_t seasonNumber, const std::string& nameKey) {
  Write(title_, TranslateOr(localization_, titleLocalizationKey_) + " " + std::to_string(seasonNumber),
        localization_);
  if (name_ != nullptr) Write(name_, TranslateOr(localization_, nameKey), localization_);
}

// ---- progress

ProgressBarController::ProgressBarController(Engine::Ui::Element* progressBar, Engine::Ui::Element* label,
                                             Localization::LocalizationManager* localization)
    : progressBar_(progressBar), label_(label), localization_(localization) {}

void ProgressBarController::SetupProgress(int32_t current, int32_t minimum, int32_t maximum) {
  if (auto* slider = progressBar_ != nullptr ? progressBar_->Get<Engine::Ui::Slider>() : nullptr) {
    // The range goes first so that the value is set against the new bounds; a slider that limits
    // its value would otherwise cut it to the previous level's range.
    slider->SetRange(static_cast<float>(minimum), static_cast<float>(maximum));
    slider->SetValue(static_cast<float>(current));
  }
}

// The label shows only the current value and the maximum, so 40 in the range 0 to 100 reads
// "40/100". The minimum matters to the slider alone.
void ProgressBarController::Set(int32_t current, int32_t minimum, int32_t maximum) {
  if (label_ != nullptr)
    Write(label_, std::to_string(current) + "/" + std::to_string(maximum), localization_);
  SetupProgress(current, minimum, maximum);
}

void ProgressBarController::SetupFrom(const CoreLogic::BattlePass::BattlePassManager& manager) {
  const auto& processor = manager.Processor();
  const int32_t maximum = processor.CurrentLevelRequiredExperience();
  // The cap is tested on the season's total experience, while the bar shows experience within the
  // level. At the cap the bar is drawn full: with 100 required, 40 gives 40 of 100 below the cap
  // and 100 of 100 once it is reached.
  const int32_t value = processor.CurrentExperience() < processor.MaxExperience()
                            ? processor.CurrentLevelExperience()
                            : maximum;
  Set(value, 0, maximum);
}

// The base writes the numbers first, then the label is overwritten once the experience cap is
// reached. In the reverse order the numbers would replace the maximum text. Without a manager the
// plain numbers stay.
void BattlePassProgressBarController::Set(int32_t current, int32_t minimum, int32_t maximum) {
  ProgressBarController::Set(current, minimum, maximum);
  if (manager_ == nullptr || label_ == nullptr) return;
  const auto& processor = manager_->Processor();
  if (processor.CurrentExperience() >= processor.MaxExperience())
    Write(label_, std::string(MaxLabelValue), localization_);
}

// ---- level numbers and marker

VerticalSeparator::VerticalSeparator(Engine::Ui::Element& root,
                                     Localization::LocalizationManager* localization)
    : topSegment_(root.Find("top")),
      bottomSegment_(root.Find("bottom")),
      middleSegmentsContainer_(root.Find("middle")),
      localization_(localization) {
  // The children already in the view become the first middle segments, in their order: the first
  // will show 2, the second 3 and so on.
  if (middleSegmentsContainer_ != nullptr)
    for (const auto& child : middleSegmentsContainer_->Children()) middleSegments_.push_back(child.get());
}

void VerticalSeparator::SetSegment(Engine::Ui::Element* segment, int32_t number) const {
  if (segment == nullptr) return;
  // A segment may have a "label" child or carry the text itself.
  Write(segment->Find("label") != nullptr ? segment->Find("label") : segment, std::to_string(number),
        localization_);
}

// Numbers the levels from the top segment to the bottom one, with the rest between. For a length
// of 5 the middle segments show 2, 3 and 4, and the bottom one shows 5.
void VerticalSeparator::Set(int32_t length) {
  SetSegment(topSegment_, TopSegmentNum);
  SetSegment(bottomSegment_, length);
  if (middleSegmentsContainer_ == nullptr) return;
  // Fewer than three levels leave nothing between top and bottom. Returning here also keeps length
  // - 2 positive for the conversion to size_t below.
  if (length < 3) {
    middleSegmentsContainer_->SetActive(false);
    return;
  }
  middleSegmentsContainer_->SetActive(true);
  for (int32_t n = 2; n <= length - 1; ++n) {
    const size_t index = static_cast<size_t>(n - 2);
    // The index grows by one per step, so a single copy is enough to make it valid. The container
    // owns the copy and the list only points at it; copies are kept and reused by later calls.
    if (index >= middleSegments_.size()) {
      // With no segment to copy from, the middle part cannot be built.
      if (middleSegments_.empty()) return;
      Engine::Ui::Element& copy = middleSegmentsContainer_->Adopt(middleSegments_.front()->Clone());
      copy.SetName(middleSegments_.front()->Name() + "_" + std::to_string(n));
      middleSegments_.push_back(&copy);
    }
    SetSegment(middleSegments_[index], n);
    // An earlier call with fewer levels may have switched this segment off.
    middleSegments_[index]->SetActive(true);
  }
  // Hides the segments left over from a longer track. With 6 segments and a length of 5, indices 0
  // to 2 are in use and 3 to 5 are switched off.
  for (size_t index = static_cast<size_t>(length - 2); index < middleSegments_.size(); ++index)
    middleSegments_[index]->SetActive(false);
}

RewardSeparatorController::RewardSeparatorController(Engine::Ui::Element* rect, Engine::Ui::Element& vertical,
                                                     Engine::Ui::Element* horizontal,
                                                     Engine::Ui::Element* priceLabel, Settings settings,
                                                     Localization::LocalizationManager* localization)
    : rect_(rect),
      vertical_(vertical, localization),
      horizontal_(horizontal),
      priceLabel_(priceLabel),
      settings_(settings),
      localization_(localization) {}

// The marker and the scroll have separate spacings. With yOffset 20, markerDistance 100 and level
// 3 the marker stands at y 320; with distance 100 the content moves to y 200, and level 1 gives 0.
// Both keep their x. Without scroll the content stays where the player left it.
void RewardSeparatorController::Set(const std::string& price, int32_t levels, int32_t currentLevel,
                                    bool scroll) {
  if (priceLabel_ != nullptr) Write(priceLabel_, price, localization_);
  vertical_.Set(levels);
  if (horizontal_ != nullptr) {
    horizontal_->SetActive(true);
    horizontal_->SetAnchoredPosition(
        {horizontal_->AnchoredPosition().x,
         settings_.yOffset + settings_.markerDistance * static_cast<float>(currentLevel)});
  }
  if (scroll && rect_ != nullptr)
    rect_->SetAnchoredPosition(
        {rect_->AnchoredPosition().x, settings_.distance * static_cast<float>(currentLevel - 1)});
}

// Lasts only until the next Set, which shows the marker again.
void RewardSeparatorController::HideHorizontal() {
  if (horizontal_ != nullptr) horizontal_->SetActive(false);
}

// ---- additional rewards

SpecialRewardsController::SpecialRewardsController(Engine::Ui::Element& root,
                                                   CoreLogic::BattlePass::BattlePassManager* manager,
                                                   Localization::LocalizationManager* localization)
    : root_(&root), manager_(manager), localization_(localization) {
  // The handler captures this, so the subscription is held in click_ as part of the controller.
  if (auto* button = Offers::WidgetAt<Engine::Ui::Button>(root_, "button"))
    click_ = button->OnClick().Subscribe([this] { TryToGetReward(); });
}

// The "active" mark is updated even when the description is skipped: without a manager it is
// switched off.
void SpecialRewardsController::Setup() {
  SetupDescription();
  if (Engine::Ui::Element* active = root_->Find("active"))
    active->SetActive(manager_ != nullptr && manager_->Processor().HasAvailableAdditionalRewards());
}

void SpecialRewardsController::SetupDescription() {
  // Without a season the previous texts stay.
  if (manager_ == nullptr || manager_->Processor().ActiveSeason() == nullptr) return;
  const auto& processor = manager_->Processor();
  const auto& season = *processor.ActiveSeason();
  // Read once so that the description and the counter agree.
  const int32_t collected = processor.CollectedAdditionalRewardsCount();
  Write(root_->Find("description"),
        Localization::LocalizationManager::Format(
            TranslateOr(localization_, DescriptionKey),
            {std::to_string(season.AdditionalLevelExperience()),
             std::to_string(season.AdditionalLevelsCount()), std::to_string(collected)}),
        localization_);
  Write(root_->Find("counter"),
        std::to_string(collected) + "/" + std::to_string(season.AdditionalLevelsCount()), localization_);
}

// One button serves two purposes: it takes the reward if the manager allows it, and otherwise
// leads to the premium offer.
void SpecialRewardsController::TryToGetReward() {
  if (manager_ == nullptr || manager_->Processor().ActiveSeason() == nullptr) return;
  std::shared_ptr<CoreLogic::Rewards::RewardItems> items;
  if (manager_->TryTakeReward(&manager_->Processor().ActiveSeason()->AdditionalReward(), items)) {
    // The controller redraws its own count before the signal goes out, because the window's answer
    // to it, Refresh, does not cover this part.
    Setup();
    CollectReward.Emit(items);
    return;
  }
  // A refused click in a premium season does nothing, since the missing reward then has another
  // reason than premium.
  if (!manager_->Processor().IsPremiumSeason()) PremiumRequested.Emit();
}

// ---- notable reward

RewardNotificationController::RewardNotificationController(Engine::Ui::Element& root,
                                                           Engine::Ui::ScrollArea* scrollRect,
                                                           Settings settings,
                                                           Localization::LocalizationManager* localization,
                                                           Engine::Tween::TweenManager* tweens)
    : root_(&root),
      scrollRect_(scrollRect),
      settings_(std::move(settings)),
      localization_(localization),
      tweens_(tweens) {
  if (auto* button = Offers::WidgetAt<Engine::Ui::Button>(root_, "button"))
    click_ = button->OnClick().Subscribe([this] { GoToReward(); });
  // Scrolling the track, by whatever means the scroll area reports, selects the reward to
  // announce.
  if (scrollRect_ != nullptr)
    scroll_ = scrollRect_->OnValueChanged().Subscribe([this](const TW::RH::Common::Vector2&) { OnScroll(); });
  // The first configured element is the one Setup without arguments shows before any scrolling.
  if (!settings_.elements.empty()) firstRewardElement_ = settings_.elements.front().elementPosition;
}

RewardNotificationController::~RewardNotificationController() {
  // The tween's functions hold the scroll area by raw pointer, and a running tween would go on
  // using it after the window is gone.
  tween_.Kill();
}

// Must come before Setup, which looks rewards up in this list.
void RewardNotificationController::Inject(
    std::vector<std::shared_ptr<CoreLogic::BattlePass::DefaultBattlePassReward>> rewards,
    std::shared_ptr<GameResources::AtlasSpritesResource> inventoryResources,
    std::shared_ptr<GameResources::IconsResources> battlePassResources) {
  rewardList_ = std::move(rewards);
  inventoryResources_ = std::move(inventoryResources);
  battlePassResources_ = std::move(battlePassResources);
  elementCount_ = static_cast<int32_t>(rewardList_.size());
  // The share of the scroll range that one reward takes: 0.05 for 20 rewards. An empty list gives
  // 0 instead of a division by zero.
  verticalScrollPositionOffset_ = elementCount_ > 0 ? 1.0f / static_cast<float>(elementCount_) : 0.0f;
}

void RewardNotificationController::Setup() {
  Setup(firstRewardElement_);
}

void RewardNotificationController::Setup(int32_t n) {
  // OnScroll calls this on each scroll change, so a number already shown returns before any lookup
  // or text is done.
  if (n == itemNumber_) return;
  itemNumber_ = n;
  const int32_t index = n - 1 > 0 ? n - 1 : n;
  if (index < 0 || index >= elementCount_) return;
  const auto& reward = rewardList_[static_cast<size_t>(index)];
  std::string sprite;
  // The inventory icons are tried first and the battle pass icons second. If both fail the name is
  // cleared, so nothing a failed lookup may have written is used.
  if (!(inventoryResources_ && inventoryResources_->TryGetSpriteById(reward->Icon(), sprite)) &&
      !(battlePassResources_ && battlePassResources_->TryGetItemById(reward->Icon(), sprite)))
    sprite.clear();
  if (auto* icon = Offers::WidgetAt<Engine::Ui::Image>(root_, "icon")) icon->SetSprite(sprite);
  Write(root_->Find("level"), std::to_string(n), localization_);
  // The reward's icon id doubles as the localization key of its name.
  Write(root_->Find("name"), TranslateOr(localization_, reward->Icon()), localization_);
}

void RewardNotificationController::OnScroll() {
  if (scrollRect_ == nullptr) return;
  const float position = scrollRect_->NormalizedPosition().y;
  // Turns the scroll position, 1 at the top and 0 at the bottom, into a level number. With 20
  // rewards and a scrollOffset of 0.5, position 1 gives 0, 0.75 gives 5 and 0 gives 20.
  const auto a = static_cast<int32_t>(
      std::floor(settings_.scrollOffset +
                 (static_cast<float>(elementCount_) - position * static_cast<float>(elementCount_))));
  Engine::Ui::Element* button = root_->Find("button");
  for (const Element& element : settings_.elements) {
    // Both bounds are exclusive: a minimum of 4 and a maximum of 8 match 5, 6 and 7. The loop does
    // not stop at a match, so where ranges overlap the last one decides; where none matches, the
    // button stays as it was.
    if (!(element.minValue < a && a < element.maxValue)) continue;
    if (element.hideButton) {
      // Only the button is hidden; the last announced reward is remembered.
      if (button != nullptr) button->SetActive(false);
      continue;
    }
    if (button != nullptr) button->SetActive(true);
    Setup(element.elementPosition);
  }
}

// The target is worked out once from the number shown at the click, so it holds even if scrolling
// past other ranges changes that number on the way.
void RewardNotificationController::GoToReward() {
  SetScrollPositionSmooth(itemNumber_);
}

void RewardNotificationController::SetScrollPositionSmooth(int32_t level) {
  if (scrollRect_ == nullptr) return;
  // The inverse of the calculation in OnScroll. For level 5, an offset of 0.5 and 20 rewards the
  // target is 1 - 4.5 * 0.05 = 0.775, which OnScroll turns back into 5.
  const float target =
      1.0f - (static_cast<float>(level) - settings_.scrollOffset) * verticalScrollPositionOffset_;
  // A second click during the ride must end the first tween, or both would write the scroll
  // position.
  tween_.Kill();
  // Without a tween manager the track jumps to the reward instead of gliding.
  if (tweens_ == nullptr) {
    scrollRect_->SetVerticalNormalizedPosition(target);
    return;
  }
  // The functions capture the scroll area and not the controller, so it is the scroll area that
  // must live as long as the tween.
  Engine::Ui::ScrollArea* scroll = scrollRect_;
  tween_ = tweens_->To<float>([scroll] { return scroll->NormalizedPosition().y; },
                              [scroll](const float& y) { scroll->SetVerticalNormalizedPosition(y); }, target,
                              settings_.tweenSpeed);
  // Runs on real time because the window pauses the game; on game time the scroll could stand
  // still.
  tween_.SetUpdate(Engine::Tween::TimeKind::Real);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass
