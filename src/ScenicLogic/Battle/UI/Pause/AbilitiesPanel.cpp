/*
 * Fills the ability grid over time. Set schedules one callback per visible ability on a real-time
 * sequence; each callback reaches ShowView, which takes a view from ViewAt, fills it and wires its
 * tap to the shared tooltips. Init must come before Set. Elements are held as raw pointers, so
 * panelLife_ is checked before touching views that may have gone with the panel.
 */
#include "ScenicLogic/Battle/UI/Pause/AbilitiesPanel.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::Pause {

using CoreLogic::BattleLogic::Abilities::Ability;
using CoreLogic::BattleLogic::Abilities::AbilityData;
using Engine::Tasks::TimeKind;
using ScenicLogic::UI::Common::BaseInfoSide;

Engine::Ui::Button* AbilityView::Button() const {
  return element_->Get<Engine::Ui::Button>();
}

void AbilityView::Set(Engine::Tween::TweenManager& tweens, const std::string& sprite, float duration,
                      const std::string& text, const std::string& font) {
  if (Engine::Ui::Element* icon = element_->Find("icon"))
    if (auto* image = icon->Get<Engine::Ui::Image>()) image->SetSprite(sprite);
  if (Engine::Ui::Element* label = element_->Find("text")) {
    if (auto* value = label->Get<Engine::Ui::Text>()) {
      if (!font.empty()) value->SetFont(font);
      value->SetValue(text);
    }
  }
  Animate(tweens, duration);
}

void AbilityView::Animate(Engine::Tween::TweenManager& tweens, float duration) {
  // Killed first, or the old pop would go on writing the scale that is reset here.
  tween_.Kill(false);
  element_->SetLocalScale(Vector3(0.1f));
  tween_ = Engine::Ui::Scale(tweens, *element_, 1.0f, duration).SetUpdate(TimeKind::Real);
}

void AbilityView::StopAnimation() {
  tween_.Kill(false);
  element_->SetActive(false);
}

// The filling goes first because its callbacks capture this; views are touched only while the
// panel element lives, since they point into it.
AbilitiesPanel::~AbilitiesPanel() {
  filling_.Kill(false);
  if (!panelLife_.expired())
    for (const auto& view : abilityViews_) view->StopAnimation();
}

void AbilitiesPanel::Init(Engine::Ui::Element& panel,
                          std::shared_ptr<GameResources::IconsResources> resources,
                          std::shared_ptr<Engine::Tween::TweenManager> tweens,
                          std::shared_ptr<Localization::LocalizationManager> localization) {
  panel_ = &panel;
  panelLife_ = panel.LifeToken();
  resources_ = std::move(resources);
  tweens_ = std::move(tweens);
  localization_ = std::move(localization);
  abilityViews_.clear();
  tooltips_ = ScenicLogic::UI::Common::BaseInfoController(panel.Find(kTooltips));
  // Clones are taken from the inactive template, so ShowView has to activate each view.
  if (Engine::Ui::Element* templ = panel.Find(kTemplate)) templ->SetActive(false);
  if (Engine::Ui::Element* background = panel.Find(kBackground))
    if (auto* button = background->Get<Engine::Ui::Button>())
      background_ = button->OnClick().Subscribe([this] { HideAllInfo(); });
  HideAllInfo();
}

// Picks the side by column: index 0 gives Left, 1 and 2 Center, 3 Right, and 4 starts again at
// Left.
BaseInfoSide AbilitiesPanel::GetSide(int index) {
  switch ((index + 1) % 4) {
    case 0:
      return BaseInfoSide::Right;
    case 1:
      return BaseInfoSide::Left;
    default:
      return BaseInfoSide::Center;
  }
}

// Returns the view at the index, or appends one clone and returns that, so asking for 2 when one
// view exists yields position 1. Null when a new view is needed and the template or content is
// missing.
AbilityView* AbilitiesPanel::ViewAt(size_t index) {
  if (index < abilityViews_.size()) return abilityViews_[index].get();
  Engine::Ui::Element* templ = panel_->Find(kTemplate);
  Engine::Ui::Element* content = panel_->Find(kContent);
  if (templ == nullptr || content == nullptr) return nullptr;
  auto copy = templ->Clone();
  copy->SetName("Ability" + std::to_string(abilityViews_.size()));
  Engine::Ui::Element& element = content->Adopt(std::move(copy));
  abilityViews_.push_back(std::make_unique<AbilityView>(element));
  return abilityViews_.back().get();
}

void AbilitiesPanel::Set(const std::vector<Ability>& abilities) {
  if (panel_ == nullptr || panelLife_.expired() || !tweens_) return;
  // Clears the previous list, so a shorter new one leaves no old views showing.
  StopAnimation();
  started_ = true;
  if (Engine::Ui::Element* scroll = panel_->Find(kScroll))
    if (auto* area = scroll->Get<Engine::Ui::ScrollArea>()) area->SetVerticalNormalizedPosition(1.0f);

  // The views come one by one: each one 0.1 s after the previous one shown.
  filling_ = tweens_->CreateSequence();
  filling_.SetUpdate(TimeKind::Real);
  double at = 0.0;
  for (size_t i = 0; i < abilities.size(); ++i) {
    const AbilityData& data = abilities[i].Data();
    if (data.IsHidden()) continue;
    const int index = static_cast<int>(i);
    // The callback holds a reference to the ability's data, which must therefore stay alive until
    // the filling ends or is killed.
    filling_.InsertCallback(at, [this, i, index, &data] { ShowView(i, data, index); });
    // Advances only for shown abilities: with the second of three hidden, the others appear at 0.0
    // and 0.1 s.
    at += ViewInterval;
  }
}

void AbilitiesPanel::ShowView(size_t viewIndex, const AbilityData& data, int index) {
  if (panelLife_.expired()) return;
  AbilityView* view = ViewAt(viewIndex);
  if (view == nullptr) return;
  std::string sprite;
  if (resources_) resources_->TryGetItemById(data.ID(), sprite);
  const std::string font = localization_ ? localization_->CurrentFontName() : std::string();
  view->Element().SetActive(true);
  // The player reads the ability's name under its icon, never its id.
  const std::string name = data.Name();
  view->Set(*tweens_, sprite, PopDuration, localization_ ? localization_->GetTranslation(name) : name, font);
  Engine::Ui::Button* button = view->Button();
  if (button == nullptr) return;
  // The handler copies the name and index rather than the data, so a later tap does not need the
  // ability to still exist. A name "Fire" looks up "Fire" for the title and "Fire_info" for the
  // description; with no localization the keys themselves are shown.
  view->click = button->OnClick().Subscribe([this, view, name, index] {
    const std::string title = localization_ ? localization_->GetTranslation(name) : name;
    const std::string description =
        localization_ ? localization_->GetTranslation(name + "_info") : name + "_info";
    tooltips_.Show(view->Element().WorldCenter(), GetSide(index), title, description);
  });
}

void AbilitiesPanel::StopAnimation() {
  // Until the first Set there is no filling to kill; tooltips are hidden either way while the
  // panel lives.
  if (started_) {
    filling_.Kill(false);
    if (!panelLife_.expired())
      for (const auto& view : abilityViews_) view->StopAnimation();
  }
  if (!panelLife_.expired()) HideAllInfo();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Pause
