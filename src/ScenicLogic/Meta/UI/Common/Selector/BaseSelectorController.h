// A single-choice list of cards keyed by item id. A fill reuses the cards it has (the authored ones
// first), makes the missing ones from the card template under the container and hides the rest; it ends
// by selecting the given item, whose card runs the whole click handling, so every fill raises OnSelect
// once for that item. A click on the chosen card changes nothing; one on another card moves the choice
// and raises OnSelect once.
//
// Template fields: "viewTemplate" (path of the card to copy, kept inactive), "views" (paths of authored
// cards), "container" (path of the parent of made cards).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Common/Selector/ISelectionView.h"

namespace TW::RH::ScenicLogic::Meta::UI::Common::Selector {

// T is the card widget (an ISelectionView); Derived the concrete list, for copies.
template <class T, class Derived>
class BaseSelectorController : public Engine::Ui::WidgetOf<Derived>, public Injection::IInjectableComponent {
 public:
  BaseSelectorController() = default;
  // A copy keeps the template's settings only.
  BaseSelectorController(const BaseSelectorController&) = default;
  BaseSelectorController& operator=(const BaseSelectorController&) = delete;

  // Keys: ScenicLogic/Meta/UI/Common/Selector/SelectorFields.cpp
  static const Json::Fields<BaseSelectorController>& JsonFields();

  void Set(const std::vector<std::string>& items, const std::string& selectedItem) {
    CollectAuthoredViews();
    PrepareSet();
    ResetViews();
    for (size_t i = 0; i < items.size(); ++i) {
      if (i >= views_.size() && !MakeView()) break;
      T& view = *views_[i];
      SetView(view, items[i]);
      view.Owner().SetActive(true);
      viewsById_[items[i]] = &view;
    }
    for (size_t i = items.size(); i < views_.size(); ++i) views_[i]->Owner().SetActive(false);
    // The card's Select runs the click handling, which makes the item the chosen one.
    if (T* view = ViewOf(selectedItem)) view->Select();
  }

  // Fills every card of the current filling again; the choice stays.
  void Refresh() {
    for (const auto& [id, view] : viewsById_) SetView(*view, id);
  }

  void ResetViews() {
    if (!viewsById_.empty() && !selectedItem_.empty())
      if (T* view = ViewOf(selectedItem_)) view->Unselect();
    viewsById_.clear();
    selectedItem_.clear();
  }

  [[nodiscard]] const std::string& SelectedItem() const { return selectedItem_; }
  [[nodiscard]] const std::vector<T*>& Views() const { return views_; }
  [[nodiscard]] T* ViewOf(const std::string& id) const {
    const auto found = viewsById_.find(id);
    return found == viewsById_.end() ? nullptr : found->second;
  }

  Engine::Ui::Fresh<Signal<const std::string&>> OnSelect;

 protected:
  virtual void PrepareSet() {}
  virtual void SetView(T& view, const std::string& id) = 0;
  virtual void OnViewClicked(const std::string& id) {
    if (id == selectedItem_) return;
    if (!selectedItem_.empty())
      if (T* previous = ViewOf(selectedItem_)) previous->Unselect();
    selectedItem_ = id;
    if (T* view = ViewOf(id)) view->Select();
    OnSelect.Emit(id);
  }

 private:
  void Listen(T& view) {
    clicks_.push_back(view.OnClick.Connect([this](const std::string& id) { OnViewClicked(id); }));
  }
  // The authored cards, once, with their clicks.
  void CollectAuthoredViews() {
    if (collected_) return;
    collected_ = true;
    for (const std::string& path : viewPaths_)
      if (T* view = ScenicLogic::Common::UI::WidgetAt<T>(this->Owner(), path)) {
        views_.push_back(view);
        Listen(*view);
      }
  }
  T* MakeView() {
    const Engine::Ui::Element* source = ScenicLogic::Common::UI::ElementAt(this->Owner(), viewTemplate_);
    Engine::Ui::Element* parent = ScenicLogic::Common::UI::ElementAt(this->Owner(), container_);
    if (source == nullptr || parent == nullptr) return nullptr;
    Engine::Ui::Element& made = parent->Adopt(source->Clone());
    made.SetName(source->Name() + "_" + std::to_string(views_.size()));
    T* view = made.Get<T>();
    if (view == nullptr) {
      made.Destroy();
      return nullptr;
    }
    views_.push_back(view);
    Listen(*view);
    return view;
  }

  std::string viewTemplate_ = "viewTemplate";
  std::vector<std::string> viewPaths_;
  std::string container_;
  Engine::Ui::Fresh<bool> collected_ = false;
  Engine::Ui::Fresh<std::vector<T*>> views_;
  Engine::Ui::Fresh<std::unordered_map<std::string, T*>> viewsById_;
  Engine::Ui::Fresh<std::string> selectedItem_;
  Engine::Ui::Fresh<std::vector<Connection>> clicks_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Common::Selector
