/*
 * Draws one day of a reward track and turns a tap on its claim button into a callback with the
 * day's number. Inject belongs before the first fill, as it supplies the translations and the
 * claim callback and hands the icon atlas to the prize panel. Both Init methods go through the
 * shared Fill, and the start day then adds its own marks. Widgets are looked up by path under the
 * owner at each use, so no widget pointers are stored.
 */
#include "ScenicLogic/Meta/UI/Windows/DailyRewardsWindow/DailyRewardsDayViews.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferViews.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/StageReward/StageRewardPanel.h"
#include "ScenicLogic/Meta/UI/TimerText.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows::DailyRewardsWindow {

using Json::ValueOr;

void ShowPaid(CoreLogic::Events::EventManager* bus,
              std::shared_ptr<const CoreLogic::Rewards::RewardItems> items) {
  if (bus == nullptr) return;
  CoreLogic::Rewards::RewardPopupEvent popup;
  popup.Items = std::move(items);
  popup.ShowExperience = false;
  bus->PushEvent(popup);
}

DailyRewardsDay::~DailyRewardsDay() = default;

Engine::Ui::Element* DailyRewardsDay::At(const std::string& path) const {
  return Common::UI::ElementAt(Owner(), path);
}

void DailyRewardsDay::SetActive(const std::string& path, bool active) const {
  if (Engine::Ui::Element* element = At(path)) element->SetActive(active);
}

void DailyRewardsDay::Inject(std::shared_ptr<Localization::LocalizationManager> localization,
                             DayClicked onGetClicked,
                             std::shared_ptr<GameResources::AtlasSpritesResource> atlas) {
  localization_ = std::move(localization);
  onGetClicked_ = std::move(onGetClicked);
  // The atlas goes to the panel and is not kept here, so a panel that is missing now can only get
  // it from a later Inject.
  if (auto* panel = Common::UI::WidgetAt<StageReward::StageRewardPanel>(Owner(), rewardsPanel_))
    panel->Initialize(std::move(atlas));
}

void DailyRewardsDay::OnButtonClicked() {
  if (onGetClicked_) onGetClicked_(dayNumber_);
}

void DailyRewardsDay::Fill(const DayRewards& rewards, int32_t dayNumber, bool taken, bool claimable) {
  if (auto* panel = Common::UI::WidgetAt<StageReward::StageRewardPanel>(Owner(), rewardsPanel_))
    panel->ShowReward(rewards, false);
  dayNumber_ = dayNumber;
  // Without localisation the caption is the bare number, so day 3 reads "3".
  Battle::UI::WindowManagement::Windows::Offers::SetLabel(
      Common::UI::WidgetAt<Engine::Ui::Text>(Owner(), dayNumberText_),
      localization_ ? localization_->GetTranslation(dayNumberKey_, dayNumber) : std::to_string(dayNumber),
      Battle::UI::WindowManagement::Windows::Offers::FontOf(localization_.get()));
  SetActive(takenObj_, taken);
  SetActive(getButton_, claimable);
  if (auto* image = Common::UI::WidgetAt<Engine::Ui::Image>(Owner(), background_))
    image->SetSprite(claimable ? availableSprite_ : notAvailableSprite_);
  // The old handler is dropped even when the day is not claimable, so a day that has just been
  // claimed stops reacting to taps.
  click_ = Engine::Ui::Subscription{};
  if (claimable)
    if (auto* button = Common::UI::WidgetAt<Engine::Ui::Button>(Owner(), getButton_))
      click_ = button->OnClick().Subscribe([this] { OnButtonClicked(); });
}

void DailyRewardsStartDay::Init(const DayRewards& rewards, int32_t dayNumber, bool taken, bool claimable,
                                bool waiting, int64_t leftMs) {
  Fill(rewards, dayNumber, taken, claimable);
  SetActive(takenText_, taken);
  // The three flags are not checked against each other: the caller must pass at most one of them
  // as true. With all three false, this "later" mark is the one that shows.
  SetActive(takenLater_, !taken && !claimable && !waiting);
  SetActive(timer_, waiting);
  // A refresh can take the day out of waiting, so a countdown left from an earlier fill has to be
  // stopped.
  if (auto* timer = Common::UI::WidgetAt<TimerText>(Owner(), timer_)) {
    if (waiting)
      timer->Set(leftMs);
    else
      timer->Stop();
  }
}

// There is no waiting or later mark here: a day that is neither taken nor claimable shows no mark,
// and the window carries the countdown instead.
void DailyRewardsRegularDay::Init(const DayRewards& rewards, int32_t dayNumber, bool taken, bool claimable) {
  Fill(rewards, dayNumber, taken, claimable);
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::DailyRewardsWindow
