/*
 * Fills the reward panel from a quest and turns taps into a signal until the reward is marked
 * collected. Setup writes the amount and icon and reopens the button for the new quest. The step
 * lists are only data, which the base class plays when the panel is shown or hidden.
 */
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestRewardView.h"

#include <string>

#include "CoreLogic/LinearQuests/Data/LinearQuestData.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests {

void LinearQuestRewardView::Setup(const CoreLogic::LinearQuests::Data::LinearQuestData& quest) {
  Engine::Ui::Element* element = Part(currencyRewardAmount_);
  // The label has no font of its own, so it draws in the current language's.
  if (auto* text = element != nullptr ? element->Get<Engine::Ui::Text>() : nullptr)
    text->SetValue(std::to_string(quest.CurrencyReward));
  Engine::Ui::Element* iconElement = Part(currencyReward_);
  if (auto* icon = iconElement != nullptr ? iconElement->Get<Engine::Ui::Image>() : nullptr;
      icon != nullptr && !currencyIcons_.currencyResources.empty())
    icon->SetSprite(
        currencyIcons_.Get(quest.CurrencyType, GameResources::CurrencyViewPlacement::LinearQuest));
  // Without this reset a button used for one quest would ignore taps for the next.
  collected_ = false;
}

bool LinearQuestRewardView::OnPointerClick(Engine::Ui::PointerEvent&) {
  // The flag is not set here; the listener does that through SetIsCollected once it has made the
  // claim.
  if (!collected_) OnRewardPressed.Emit();
  return true;
}

LinearQuestViewBase::SequenceSteps LinearQuestRewardView::ShowSteps() const {
  SequenceSteps s;
  s.scales = {{main_, 0.0f}};
  // The main element overshoots and settles: 1.1 at 0.12 s, 0.9 at 0.20 s, 1.0 at 0.29 s.
  s.steps = {{main_, false, 0.0, 1.1f, 0.12},
             {main_, false, 0.12, 0.9f, 0.08},
             {main_, false, 0.2, 1.0f, 0.09},
             {notification_, false, 0.0, 1.0f, 0.12},
             {rewardIcon_, false, 0.0, 1.0f, 0.12}};
  return s;
}

LinearQuestViewBase::SequenceSteps LinearQuestRewardView::HideSteps() const {
  SequenceSteps s;
  s.scales = {{main_, 1.0f}, {notification_, 1.0f}, {rewardIcon_, 1.0f}};
  // The icon's step is the longest, so the hide ends at 0.32 s, though the main element is already
  // at zero scale at 0.27 s.
  s.steps = {{main_, false, 0.0, 0.9f, 0.17},
             {main_, false, 0.17, 0.0f, 0.1},
             {notification_, false, 0.0, 0.0f, 0.12},
             {rewardIcon_, false, 0.0, 1.2f, 0.32}};
  return s;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests
