/*
 * Lights a row of elements up to the hovered or pressed one. The first Tick subscribes to each
 * element; hover events pass through AllHover until a press sets picked_, after which only presses
 * change the lights until Clear.
 */
#include "ScenicLogic/UI/SelectingGroup.h"

#include <algorithm>

#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/UI/Common/SelectElement.h"

namespace TW::RH::ScenicLogic::UI {

using Common::SelectElement;

std::vector<SelectElement*> SelectingGroup::Elements() const {
  std::vector<SelectElement*> elements;
  for (const std::string& path : elements_)
    elements.push_back(ScenicLogic::Common::UI::WidgetAt<SelectElement>(Owner(), path));
  return elements;
}

SelectElement* SelectingGroup::Current() const {
  if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int32_t>(elements_.size())) return nullptr;
  return Elements()[static_cast<size_t>(selectedIndex_)];
}

void SelectingGroup::Clear() {
  for (SelectElement* element : Elements())
    if (element != nullptr) element->Hover(false);
  picked_ = false;
  selectedIndex_ = -1;
}

void SelectingGroup::AllHover(const SelectElement* element, bool hover) {
  const auto elements = Elements();
  for (SelectElement* each : elements)
    if (each != nullptr) each->Hover(false);
  const auto it = std::find(elements.begin(), elements.end(), element);
  if (element == nullptr || it == elements.end()) return;
  // Walks from the element back to the first: index 2 lights 2, 1 and 0. The break comes before
  // the decrement, which must not step past begin.
  for (auto down = it;; --down) {
    if (*down != nullptr) (*down)->Hover(hover);
    if (down == elements.begin()) break;
  }
}

void SelectingGroup::Start() {
  const auto elements = Elements();
  for (size_t i = 0; i < elements.size(); ++i) {
    SelectElement* element = elements[i];
    if (element == nullptr) continue;
    subs_.Add(element->Hovered().Subscribe([this](const std::pair<SelectElement*, bool>& hovered) {
      if (!picked_) AllHover(hovered.first, hovered.second);
    }));
    const auto index = static_cast<int32_t>(i);
    subs_.Add(element->Selected().Subscribe([this, index](SelectElement* const& picked) {
      picked_ = true;
      AllHover(picked, true);
      // Stored before the emit, so subscribers already see the new index and Current.
      selectedIndex_ = index;
      selected_.Emit({picked, index});
    }));
  }
}

void SelectingGroup::Tick(float /*seconds*/) {
  if (started_) return;
  started_ = true;
  Start();
}

}  // namespace TW::RH::ScenicLogic::UI
