/*
 * Turns button clicks into steps through the tabs and keeps a row of indicators in line with the
 * current one. Start subscribes to the buttons before the base start selects a tab. The indicator
 * variant fits its list to the tabs even earlier, because that selection already reports through
 * OnChangedTab. Buttons and indicators are looked up by path, and one that is not found is
 * skipped.
 */
#include "ScenicLogic/Battle/UI/Common/Tabs/Implementation/TabsWithButtonsController.h"

#include <nlohmann/json.hpp>

#include "CoreLogic/Debug.h"
#include "Engine/Ui/Button.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::Battle::UI::Common::Tabs::Implementation {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

void TabsWithButtonsController::Start() {
  // Clicks step the tabs only while the controller itself is live.
  const auto step = [this](int32_t delta) {
    if (Enabled() && Owner().ActiveInHierarchy()) GoToTab(delta);
  };
  if (auto* left = WidgetAt<Engine::Ui::Button>(Owner(), left_))
    leftClicks_ = left->OnClick().Subscribe([step] { step(-1); });
  if (auto* right = WidgetAt<Engine::Ui::Button>(Owner(), right_))
    rightClicks_ = right->OnClick().Subscribe([step] { step(+1); });
  TabsController::Start();
}

Active::BaseActiveUI* TabsWithButtonsWithIndicatorController::Indicator(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(tabsIndicator_.size())) return nullptr;
  return WidgetAt<Active::BaseActiveUI>(Owner(), tabsIndicator_[static_cast<size_t>(index)]);
}

void TabsWithButtonsWithIndicatorController::CheckIndicators() {
  if (tabsIndicator_.empty()) {
    CoreLogic::Debug::LogError("tabsIndicator is empty");
    return;
  }
  if (static_cast<int32_t>(tabsIndicator_.size()) == TabCount()) return;
  Engine::Ui::Element* first = ElementAt(Owner(), tabsIndicator_.front());
  if (first == nullptr || first->Parent() == nullptr) return;
  // Keep the first, drop the rest from the list, and copy the first next to it until there is one per
  // tab. The copies get distinct names so that their paths find them.
  Engine::Ui::Element& parent = *first->Parent();
  // The part of the path before the element's name, which relies on the path ending in that name:
  // "Dots/dot1" gives "Dots/", and the copies are listed as "Dots/dot1_1", "Dots/dot1_2".
  const std::string prefix =
      tabsIndicator_.front().substr(0, tabsIndicator_.front().size() - first->Name().size());
  tabsIndicator_.resize(1);
  for (int32_t i = 1; i < TabCount(); ++i) {
    auto copy = first->Clone();
    copy->SetName(first->Name() + "_" + std::to_string(i));
    // Copy i goes i places after the first, so sibling order follows tab order.
    Engine::Ui::Element& added = parent.Adopt(std::move(copy), first->SiblingIndex() + i);
    tabsIndicator_.push_back(prefix + added.Name());
  }
}

void TabsWithButtonsWithIndicatorController::Start() {
  CheckIndicators();
  TabsWithButtonsController::Start();
}

void TabsWithButtonsWithIndicatorController::OnChangedTab(int32_t lastTab, int32_t currentTab) {
  // Hide comes before Show so that the indicator ends up shown when both indices are equal, as
  // with a start at tab 0 or a step at either end.
  if (Active::BaseActiveUI* last = Indicator(lastTab)) last->Hide();
  if (Active::BaseActiveUI* current = Indicator(currentTab)) current->Show();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Common::Tabs::Implementation
