// A row of SelectElements picked by hovering and pressing, as a star rating: hovering an element lights
// it and every element before it; leaving unlights them; pressing one picks it (Selected gives the
// element and its index), lights up to it and freezes the row against hovering until the next press or
// Clear. The group wires its elements the first time it is ticked.
//   {"type": "SelectingGroup", "elements": ["Stars/star1", "Stars/star2", ...]}
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Common/Reactive/Disposable.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::ScenicLogic::UI {

namespace Common {
class SelectElement;
}

class SelectingGroup final : public Engine::Ui::Widget {
 public:
  static constexpr const char* kTypeName = "SelectingGroup";
  SelectingGroup() = default;
  // A copy wires its own elements when it starts.
  SelectingGroup(const SelectingGroup&) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<SelectingGroup>(*this);
  }

  [[nodiscard]] Engine::Ui::Stream<std::pair<Common::SelectElement*, int32_t>>& Selected() {
    return selected_;
  }
  // -1 while nothing is picked.
  [[nodiscard]] int32_t SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int32_t index) { selectedIndex_ = index; }
  // The element at SelectedIndex, or none.
  [[nodiscard]] Common::SelectElement* Current() const;

  // Every sprite back to its default, no pick.
  void Clear();
  // Every sprite back to its default, then from `element` down to the first: hovered when `hover`.
  // An element not in the row changes nothing more.
  void AllHover(const Common::SelectElement* element, bool hover);

  void Tick(float seconds) override;
  // Keys: ScenicLogic/UI/UIFields.cpp
  static const Json::Fields<SelectingGroup>& JsonFields();

 private:
  [[nodiscard]] std::vector<Common::SelectElement*> Elements() const;
  void Start();

  std::vector<std::string> elements_;
  TW::RH::Engine::Ui::Fresh<bool> started_ = false;
  TW::RH::Engine::Ui::Fresh<bool> picked_ = false;
  TW::RH::Engine::Ui::Fresh<int32_t> selectedIndex_ = -1;
  TW::RH::Engine::Ui::Fresh<TW::RH::Common::Reactive::CompositeDisposable> subs_;
  Engine::Ui::Stream<std::pair<Common::SelectElement*, int32_t>> selected_;
};

}  // namespace TW::RH::ScenicLogic::UI
